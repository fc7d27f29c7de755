// A printer destination that is a PDF file (THORNQUILLET_PRINTER names a path ending in ".pdf"):
// each print job is kept until it ends and then drawn as a new document in place of the file.
// Drawing pages is no business of the machine: the program hands the printer the renderer at
// start-up, as it hands the field editors their help. Without one, such a name is a plain file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// One job's printer bytes in, the document's bytes out; empty when it could not be drawn.
using PrintJobRenderer = std::string (*)(std::string_view job);
void SetPrintJobRenderer(PrintJobRenderer renderer);
// Whether the setting names a PDF file ("plan.pdf", "Plan.PDF") and a renderer is installed.
bool IsPdfPrinterFile(const std::string& setting);

class PdfPrinterFile {
 public:
  explicit PdfPrinterFile(std::string path) : path_(std::move(path)) {}

  // Memory takes every byte.
  void Write(const uint8_t* bytes, std::size_t count) {
    job_.append(reinterpret_cast<const char*>(bytes), count);
  }
  // Draws the job and puts the document in place of the file through the safe file routine;
  // the file is left as it was when either fails. A job without bytes changes nothing.
  int EndJob();
  // A given-up job leaves the file as it was.
  void CancelJob() { job_.clear(); }
  // Why the last EndJob failed ("" after a success).
  const std::string& Failure() const { return failure_; }

 private:
  std::string path_;
  std::string job_;
  std::string failure_;
};

}  // namespace platform

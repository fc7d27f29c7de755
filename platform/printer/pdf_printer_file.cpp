/*
 * Holds the installed renderer and decides whether a printer setting names a PDF file;
 * PdfPrinterFile::EndJob turns the buffered job into a document, writes it through ReplaceFile,
 * and records a reason when either step fails.
 */
#include "platform/printer/pdf_printer_file.h"

#include <cctype>

#include "platform/files/file_problem.h"
#include "platform/files/file_replace.h"
#include "platform/platform.h"

namespace platform {
namespace {

PrintJobRenderer installed_renderer = nullptr;

}  // namespace

void SetPrintJobRenderer(PrintJobRenderer renderer) { installed_renderer = renderer; }

bool IsPdfPrinterFile(const std::string& setting) {
  constexpr std::string_view kSuffix = ".pdf";
  // A setting beginning with '|' is a spooler command, and one no longer than ".pdf" has no name
  // before the suffix.
  if (installed_renderer == nullptr || setting.size() <= kSuffix.size() || setting[0] == '|') {
    return false;
  }
  const std::string_view end = std::string_view(setting).substr(setting.size() - kSuffix.size());
  for (std::size_t i = 0; i < kSuffix.size(); ++i) {
    // Only the setting's characters are lowered; kSuffix is already lowercase.
    if (std::tolower(static_cast<unsigned char>(end[i])) != kSuffix[i]) return false;
  }
  return true;
}

int PdfPrinterFile::EndJob() {
  failure_.clear();
  // The job is moved out and then cleared, since a moved-from string's contents are unspecified;
  // the next job starts empty even when this one fails.
  const std::string job = std::move(job_);
  job_.clear();
  if (job.empty()) return kIoOk;
  const std::string document = installed_renderer != nullptr ? installed_renderer(job) : "";
  if (document.empty()) {
    failure_ = "the PDF could not be drawn";
    return kIoDeviceWriteFault;
  }
  const FileReplaceResult written = ReplaceFile(path_, document);
  if (written.Replaced()) return kIoOk;
  failure_ = FileProblemText(path_, written.io_result);
  // A failed replacement that reports kIoOk still returns a write fault, so a failure is never
  // reported as success.
  return written.io_result != kIoOk ? written.io_result : kIoDeviceWriteFault;
}

}  // namespace platform

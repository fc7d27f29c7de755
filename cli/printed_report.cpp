/*
 * Produces the printed reports. The printer stream is either written straight to the output, or
 * turned into a PDF that replaces the named file. Any failure leaves one line to show in
 * `problem`.
 */
#include "cli/printed_report.h"

#include "paper/pdf_pages.h"
#include "platform/files/file_problem.h"
#include "platform/files/file_replace.h"
#include "reports/printer_settings.h"
#include "reports/printer_stream.h"

bool WritePrintedReport(const CommandLine& line, const DebtPlan& plan, const PayoffRun& run,
                       const ReportDate& date, std::ostream& out, std::string& problem) {
  // The printer stream is built with the loaded settings, so nothing is produced when loading them
  // fails.
  if (LoadPrinterSettingsOrSayWhy(problem) != platform::kIoOk) return false;
  const std::string stream =
      PrinterStreamOf(plan, run, date, line.report, ThePrinterSettings());
  if (line.printer) {
    out << stream;
    return true;
  }
  const std::string pdf =
      paper::PdfOfPrinterStream(stream, line.paper.value_or(platform::LocalePaper()));
  // An empty result is taken to mean the PDF could not be made.
  if (pdf.empty()) {
    problem = platform::ShownName(line.pdf_file) + ": the PDF could not be made";
    return false;
  }
  const platform::FileReplaceResult written = platform::ReplaceFile(line.pdf_file, pdf);
  if (!written.Replaced()) {
    problem = platform::FileProblemText(line.pdf_file, written.io_result);
    return false;
  }
  return true;
}

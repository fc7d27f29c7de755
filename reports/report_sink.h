// Where report lines go: the printer, with its retries and the question it asks when a line
// will not go out, or the report store in working memory that the viewer scrolls. The
// generators are handed a ReportSink and never learn which one it is.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "reports/printer_settings.h"
#include "reports/report_store.h"

// Line endings: the text and a line end, or the text alone (printer codes, form feeds).
constexpr uint8_t kWithLineEnd = 0;
constexpr uint8_t kWithoutLineEnd = 1;
constexpr std::string_view kPrinterLineEnd = "\r\n";

// Asked when a line could not be printed even after the silent retries: true to try the line
// again, false to give up the rest of the request.
using PrinterFaultQuestion = std::function<bool()>;

// Sends a line to the printer unless the store's flag stopped the request; an Abort sets it.
void PrintReportLine(ReportStore& store, std::string_view text, uint8_t line_ending,
                     const PrinterFaultQuestion& ask);

// What a report generator writes to. Only a printer takes the control codes around pages and
// reports; the store keeps the lines alone.
class ReportSink {
 public:
  // Nothing more is to be sent: the store ran out of memory or the user aborted printing.
  virtual bool Stopped() const = 0;
  virtual void SendLine(std::string_view text) = 0;
  virtual void ReportStarts() {}
  virtual void PageEnds() {}
  virtual void ReportEnds() {}

 protected:
  ~ReportSink() = default;
};

class ReportStoreSink final : public ReportSink {
 public:
  explicit ReportStoreSink(ReportStore& store) : store_(store) {}
  bool Stopped() const override { return store_.OutputStopped; }
  void SendLine(std::string_view text) override { store_.StoreLine(text); }

 private:
  ReportStore& store_;
};

// A printed report's bytes around its lines, from the codes of `settings`: setup codes before
// the report, CR LF after each line, a form feed after each page, reset codes after the
// report's last form feed. Where the bytes go is the subclass's affair.
class PrinterCodesSink : public ReportSink {
 public:
  explicit PrinterCodesSink(const PrinterSettings& settings) : settings_(settings) {}
  void SendLine(std::string_view text) override { Send(text, kWithLineEnd); }
  void ReportStarts() override { Send(settings_.PrinterSetupCodes.View(), kWithoutLineEnd); }
  void PageEnds() override { Send("\f", kWithoutLineEnd); }
  void ReportEnds() override { Send(settings_.PrinterResetCodes.View(), kWithoutLineEnd); }

 protected:
  ~PrinterCodesSink() = default;
  virtual void Send(std::string_view bytes, uint8_t line_ending) = 0;

 private:
  const PrinterSettings& settings_;
};

// The printer itself, with its retries and the question asked when a line will not go out.
class PrinterSink final : public PrinterCodesSink {
 public:
  // The store's flag stops the printer too: an Abort drops the rest of the request.
  PrinterSink(const PrinterSettings& settings, PrinterFaultQuestion ask, ReportStore& store)
      : PrinterCodesSink(settings), ask_(std::move(ask)), store_(store) {}
  bool Stopped() const override { return store_.OutputStopped; }

 private:
  void Send(std::string_view bytes, uint8_t line_ending) override {
    PrintReportLine(store_, bytes, line_ending, ask_);
  }

  PrinterFaultQuestion ask_;
  ReportStore& store_;
};

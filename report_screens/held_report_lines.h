// A request's report lines held in the program's own memory rather than in working memory: a
// household plan's reports run to a year block for every year of up to fifty, far more than
// working memory holds, and are viewed whole all the same.
#pragma once

#include <deque>
#include <string_view>

#include "reports/report_sink.h"
#include "reports/report_store.h"

class HeldReportLines final : public ReportSink {
 public:
  HeldReportLines() = default;
  HeldReportLines(const HeldReportLines&) = delete;  // the lines point at each other
  HeldReportLines& operator=(const HeldReportLines&) = delete;

  bool Stopped() const override { return false; }
  void SendLine(std::string_view text) override;

  // The lines linked as the viewer walks a report store's.
  const ReportStore& Store() const { return store_; }

 private:
  std::deque<ReportLine> lines_;  // a deque keeps every line where it is as more are added
  ReportStore store_;
};

// The one way printed bytes leave the planner. Where they go (a printer device, a file, a
// spooler command) is the machine's affair; here a print request is a run of writes closed by
// EndPrintJob, or given up with CancelPrintJob.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Start-up: chooses where printed bytes go; they go nowhere before it.
void OpenPrinterChannel();
// Writes the bytes unchanged; returns an input/output result, 0 when all were accepted. A
// failed write is either repeated with the same bytes or its job cancelled: the destination
// never keeps half of it before the whole.
int PrinterChannelWrite(const uint8_t* bytes, std::size_t count);
// Ends one print request; called once after its last write. Non-zero when the job failed: a
// spooler that did not take the whole job, exited with an error or did not end in time, or a
// device or file whose last write failed; platform::kIoPrinterStopped when Esc stopped the
// wait, after which CancelPrintJob gives the job up unless the spooler already had all of it.
// The next write starts a new job.
int EndPrintJob();
// Gives up the request so that nothing of it prints; the next write starts a new job.
void CancelPrintJob();
// Why the printer failed last, in a few words ("" when nothing is known).
std::string PrinterChannelFailure();
// While a print request waits for its destination: keys typed meanwhile are taken, the clock
// goes on and the screen stays shown; Esc stops the wait, which then fails with
// platform::kIoPrinterStopped.
void WatchKeysWhilePrinting(bool watching);

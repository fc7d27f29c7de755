// The one way printed bytes leave the planner. Where they go (a printer device, a file, a
// spooler command) is the machine's affair; here a print request is a run of writes closed by
// EndPrintJob.
#pragma once

#include <cstddef>
#include <cstdint>

// Start-up: chooses where printed bytes go; they go nowhere before it.
void OpenPrinterChannel();
// Writes the bytes unchanged; returns an input/output result, 0 when all were accepted. A
// failed write may be repeated: a device or file is tried afresh.
int PrinterChannelWrite(const uint8_t* bytes, std::size_t count);
// Ends one print request (also an aborted one); called once after its last write. Non-zero
// when the job failed: a spooler that did not take the whole job or exited with an error, or a
// device or file whose last write failed. The next write starts a new job.
int EndPrintJob();

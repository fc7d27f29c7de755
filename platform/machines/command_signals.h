// Signals as a command run from the shell takes them.
#pragma once

namespace platform {

// A write past the file size limit (ulimit -f) then fails with "file too large", which the command
// reports with exit status 1, instead of the signal ending it half-way. A broken pipe on standard
// output keeps its default action: a reader that goes away (thornquillet report ... | head) ends
// the command quietly, as it ends every other command of a pipeline.
void IgnoreFileSizeLimitSignal();

}  // namespace platform

// The one way every program here puts new content in place of a file: plan saves, the printer
// settings, pictures and every later file output. Whoever reads the name afterwards finds the
// old file whole or the new one whole, never a part, and nothing the run does not own is
// removed or overwritten on the way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct FileReplaceResult {
  enum class Failure : uint8_t {
    kNone,        // the file holds the new content
    kNotCreated,  // no file of the name can be made (something that is not an ordinary file
                  // has it, the old file is read-only, the folder refuses): nothing was touched
    kNotWritten,  // the content could not be written whole: the old file is as it was
                  // (but see ReplaceFile for a file with more than one name)
  };
  Failure failure = Failure::kNone;
  int io_result = 0;  // the input/output result behind a failure, 0 when it worked

  bool Replaced() const { return failure == Failure::kNone; }
};

// Puts `bytes` in place of the file `name` through the installed backend's files:
// - symbolic links are followed to the end of the chain (a relative target read from its
//   link's own folder), so the links stay and their last target gets the content; past 40
//   links nothing is touched (kIoLinkLoop);
// - a name held by anything but an ordinary file (a directory, a pipe, a device, an open
//   descriptor as /dev/stdout names one), or by a file its owner may not write, is refused and
//   left alone;
// - the content goes to a new file beside the target, created exclusively under a name no
//   other process can choose, readable by its owner only until it takes the old file's
//   permission bits, owner and group (or a new file's under the umask); it is written, flushed
//   to the disk and closed, and only then renamed over the target; the target's folder is
//   opened once and the file is created, renamed and removed in it, so that a folder swapped
//   for another meanwhile never keeps a temporary file;
// - a file with more than one name is rewritten in place once the content is safe on the disk,
//   so that every name sees it, locked against every other writer doing the same (their
//   contents never mix); should that write fail half-way, the temporary file is
//   renamed over the target after all, so the name given holds the new content whole and only
//   the other names keep what the failed write left;
// - on any failure only this run's own temporary file is removed.
// Signals that would end the program wait until the replacement is done or undone, and a file
// size limit gives a failed write rather than the end of the program.
FileReplaceResult ReplaceFile(const std::string& name, std::string_view bytes);

}  // namespace platform

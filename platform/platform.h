// The machine underneath the planner: one 80x25 text page, the keyboard, the clock, the speaker,
// the printer channel and file services. Everything above this layer sees the PC it was designed
// for. Three backends provide it: the real terminal, a scripted headless one for tests, and one
// without screen or keyboard for commands run from the shell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kPageBytes = kColumns * kRows * 2;  // character byte + attribute byte per cell

// Where a cell (1-based column and row) starts in the page: its character byte, then its
// attribute byte.
constexpr int CellOffset(int column, int row) { return ((row - 1) * kColumns + (column - 1)) * 2; }

// Blanks a page in light grey on black, as the display starts.
inline void BlankPage(uint8_t* page) {
  for (int i = 0; i < kPageBytes; i += 2) {
    page[i] = ' ';
    page[i + 1] = 0x07;
  }
}

constexpr uint8_t kColourMode = 3;
constexpr uint8_t kMonochromeMode = 7;

// Bits of the keyboard flags byte.
constexpr uint8_t kInsertFlag = 0x80;
constexpr uint8_t kCapsLockFlag = 0x40;
constexpr uint8_t kNumLockFlag = 0x20;
// The keyboard service switches kInsertFlag each time it delivers Ins, whose scan code this is.
constexpr uint8_t kInsScan = 82;

// One key as the keyboard service delivers it: the character, 0 for an extended key, and the
// scan code that identifies the key.
struct KeyCode {
  uint8_t character = 0;
  uint8_t scan = 0;
};

// Where the page's cursor is and how it looks, as the cursor services left it.
struct PageCursor {
  int column = 1, row = 1;  // 1-based
  uint8_t start_line = 6, end_line = 7;
};

struct DateTime {
  int year = 2000, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
  int millisecond = 0;  // into the second: lets a clock wake just as the second changes
};

// Input/output results as the file and printer services report them; 0 is success.
constexpr int kIoOk = 0;
constexpr int kIoFileNotFound = 2;
constexpr int kIoPathNotFound = 3;       // the folder a new file would go in is missing
constexpr int kIoAccessDenied = 5;
constexpr int kIoDiskFull = 101;
constexpr int kIoReadError = 100;
constexpr int kIoIsDirectory = 102;      // a directory has the name
constexpr int kIoNotRegularFile = 103;   // a device, pipe or socket has the name
constexpr int kIoFileTooLarge = 104;     // beyond the file size limit
constexpr int kIoReadOnlyDisk = 105;     // the file system is mounted read-only
constexpr int kIoLinkLoop = 106;         // symbolic links that never end in a file
constexpr int kIoNameTooLong = 107;
constexpr int kIoNotDirectory = 108;     // a folder on the way is something else

// The input/output result for the system's error number.
int IoResultOfErrno(int error);
constexpr int kIoDeviceWriteFault = 160;
constexpr int kIoPrinterOutOfPaper = 159;
constexpr int kIoPrinterNotReady = 162;  // no progress within the printer's deadline
constexpr int kIoPrinterStopped = 163;   // the user stopped the job while it waited

// What has a name, once symbolic links are followed.
enum class FileKind : uint8_t { kNone, kOrdinary, kDirectory, kOther };

// One file FindFirst or FindNext found.
struct FoundFile {
  std::string name;  // the name as stored on disk
};

// The machine's services, one small interface per concern, so that code and tests can name the
// one they need. Every backend provides all five.

// The page is 4000 bytes of character/attribute pairs, row by row. Writers change it directly;
// the backend shows it when the program next waits (for a key or a delay) or asks it to.
class Display {
 public:
  virtual uint8_t VideoMode() = 0;
  virtual uint8_t* Page() = 0;
  // Shows the page now, before work that keeps the program from waiting for a while.
  virtual void ShowPage() {}
  // The cursor is plain state that every backend keeps alike; the terminal shows it with the
  // page.
  void SetCursorShape(uint8_t start_line, uint8_t end_line);
  void CursorShape(uint8_t& start_line, uint8_t& end_line) const;
  void SetCursorPosition(int column, int row);  // 1-based screen position
  void CursorPosition(int& column, int& row) const;
  const PageCursor& Cursor() const { return cursor_; }

 protected:
  ~Display() = default;

 private:
  PageCursor cursor_;
};

class Keyboard {
 public:
  virtual bool KeyWaiting() = 0;  // returns at once
  virtual KeyCode ReadKey() = 0;  // waits when nothing is waiting
  // Sleeps until input or the timeout (-1: none), never spins.
  virtual void WaitForInput(int timeout_ms) = 0;
  virtual uint8_t KeyboardFlags() = 0;

 protected:
  ~Keyboard() = default;
};

class ClockAndSound {
 public:
  virtual DateTime Now() = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual void Sound(int hertz) = 0;
  virtual void NoSound() = 0;

 protected:
  ~ClockAndSound() = default;
};

// Raw bytes; the result is an input/output result. OpenPrinter chooses the printer once at
// start-up; EndPrintJob ends one print request and reports whether its job was printed (a
// spooler may refuse it only then). Without a printer to choose or a job to end there is nothing
// to do.
class Printer {
 public:
  virtual void OpenPrinter() {}
  virtual int PrinterWrite(const uint8_t* bytes, std::size_t count) = 0;
  virtual int EndPrintJob() { return kIoOk; }
  // Gives up the job so that nothing of it is printed: a spooler is ended before it sees the
  // end of its input, a file loses what the job added. The next write starts a new job.
  virtual void CancelPrintJob() {}
  // Why the last failure happened, in the destination's own words when it gave some (a
  // spooler's first line of complaint); "" when it said nothing.
  virtual std::string PrinterFailure() { return std::string(); }
  // While a write or a job's end waits for a slow destination the printer calls `watch` at
  // least every tenth of a second; when it returns false the wait ends with kIoPrinterStopped.
  void WatchPrinter(std::function<bool()> watch) { watch_ = std::move(watch); }

 protected:
  ~Printer() = default;
  const std::function<bool()>& PrinterWatch() const { return watch_; }

 private:
  std::function<bool()> watch_;
};

// File services on the current directory; every call returns an input/output result. Handles
// are small positive integers. Files are only ever written through ReplaceFile
// (platform/files/file_replace.h), which is built on the calls below.
class Files {
 public:
  // For reading; only an ordinary file is opened, and never waits (a pipe in its place would).
  virtual int OpenFile(const std::string& name, int& handle) = 0;
  virtual int ReadFile(int handle, uint8_t* bytes, std::size_t wanted, std::size_t& got) = 0;
  virtual int WriteFile(int handle, const uint8_t* bytes, std::size_t count) = 0;
  virtual int FlushFile(int handle) = 0;  // to the disk itself
  virtual int CloseFile(int handle) = 0;
  virtual bool FileExists(const std::string& name) = 0;  // an ordinary file of exactly this name
  // An ordinary file of exactly this name that its owner may not write (DOS's read-only
  // attribute): replacing it would overrule that protection.
  virtual bool FileReadOnly(const std::string& name) = 0;
  // Lists the ordinary, non-hidden files of the current directory whose names match the
  // pattern ("*.TQL"), letters compared without regard to case. FindNext returns false at the
  // end of the search; a directory that cannot be read lists nothing.
  virtual bool FindFirst(const std::string& pattern, FoundFile& found) = 0;
  virtual bool FindNext(FoundFile& found) = 0;
  // Where the running program's own file is.
  virtual std::string ProgramPath() = 0;

  // What replacing a file needs (see file_replace.h, its one user). Where a replacement of
  // `name` must write: the file at the end of a chain of symbolic links, or the name itself;
  // kIoLinkLoop past 40 links, as the system itself gives up.
  virtual int LinkTarget(const std::string& name, std::string& target) = 0;
  // What has the name; kNone with kIoOk when nothing has it, another result when the system
  // cannot tell (a loop of links, a folder that may not be searched). An open descriptor of
  // this program (/dev/stdout, or any other name of the file it has open) is kOther.
  virtual int KindOf(const std::string& name, FileKind& kind) = 0;
  // Opens the folder `target` is in, and gives the name `target` has there: the calls below
  // take the two, so that all of a replacement happens in that one folder, even when its name
  // is given to another folder meanwhile. CloseFolder closes it.
  virtual int OpenFolderOf(const std::string& target, int& folder, std::string& base) = 0;
  virtual void CloseFolder(int folder) = 0;
  // Creates a new hidden file in the folder, exclusively, under a name made from `base` that
  // no other process can have chosen, returned in `temporary`; only its owner may use it.
  virtual int CreateTemporaryIn(int folder, const std::string& base, std::string& temporary,
                                int& handle) = 0;
  virtual int RenameFile(int folder, const std::string& from, const std::string& to) = 0;
  virtual int DeleteFile(int folder, const std::string& name) = 0;
  // Gives the open file the permission bits, owner and group of the ordinary file `model`
  // (owner and group as far as the system allows), or the bits a new file gets under the umask
  // when there is none.
  virtual void TakePermissionsOf(int handle, const std::string& model) = 0;
  // How many names the ordinary file has; 0 when there is none.
  virtual int LinkCount(const std::string& name) = 0;
  // Opens the existing file of the folder for writing from its start, cut to nothing, its
  // other names seeing what is written; the file stays locked against every other rewrite
  // through this call until it is closed, so that two of them never mix their contents.
  virtual int RewriteFile(int folder, const std::string& name, int& handle) = 0;

 protected:
  ~Files() = default;
};

// The files of the real disk, through the operating system.
class DiskFiles : public Files {
 public:
  int OpenFile(const std::string& name, int& handle) override;
  int ReadFile(int handle, uint8_t* bytes, std::size_t wanted, std::size_t& got) override;
  int WriteFile(int handle, const uint8_t* bytes, std::size_t count) override;
  int FlushFile(int handle) override;
  int CloseFile(int handle) override;
  bool FileExists(const std::string& name) override;
  bool FileReadOnly(const std::string& name) override;
  bool FindFirst(const std::string& pattern, FoundFile& found) override;
  bool FindNext(FoundFile& found) override;
  int LinkTarget(const std::string& name, std::string& target) override;
  int KindOf(const std::string& name, FileKind& kind) override;
  int OpenFolderOf(const std::string& target, int& folder, std::string& base) override;
  void CloseFolder(int folder) override;
  int CreateTemporaryIn(int folder, const std::string& base, std::string& temporary,
                        int& handle) override;
  int RenameFile(int folder, const std::string& from, const std::string& to) override;
  int DeleteFile(int folder, const std::string& name) override;
  void TakePermissionsOf(int handle, const std::string& model) override;
  int LinkCount(const std::string& name) override;
  int RewriteFile(int folder, const std::string& name, int& handle) override;

 protected:
  ~DiskFiles() = default;

 private:
  std::vector<std::string> search_results_;  // names of the search in progress
  std::size_t search_next_ = 0;
};

// A whole machine: every backend is one, with the disk's files unless it overrides them.
class Backend : public Display,
                public Keyboard,
                public ClockAndSound,
                public Printer,
                public DiskFiles {
 public:
  Backend() = default;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  virtual ~Backend() = default;
};

// The backend in use. Exactly one is installed for the life of a program or test; code asks
// for the one concern it needs.
void Install(Backend* backend);
Display& TheDisplay();
Keyboard& TheKeyboard();
ClockAndSound& TheClock();
Printer& ThePrinter();
Files& TheFiles();

// Matches a name against a pattern of "*" and "?" wildcards, letters without regard to case.
bool MatchesPattern(const std::string& pattern, const std::string& name);

}  // namespace platform

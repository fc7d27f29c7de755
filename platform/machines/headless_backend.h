// A machine without a terminal, for tests: keys come from a script with checkpoints between
// them, time is virtual (delays, idle waits and waits for the printer advance it, nothing
// sleeps), tones and printer bytes are recorded, and faults and delays can be injected into the
// printer and faults into every file service.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/printer/printer_patience.h"

namespace platform {

// Thrown when the program waits for a key after the script has run out; the message says
// where the program was waiting and shows the screen.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file services a test can make fail, one by one.
enum class FileCall {
  kCreate, kOpen, kRead, kWrite, kFlush, kClose, kRename, kDelete, kRewrite, kScan
};
constexpr int kFileCallKinds = static_cast<int>(FileCall::kScan) + 1;

struct Tone {
  int hertz;            // 0: silence
  long long start_ms;   // virtual time the tone started
  long long length_ms;  // until the next Sound or NoSound
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();

  // --- the script ---
  void Key(KeyCode key);
  void Text(std::string_view text);      // each character as its ordinary key
  void Extended(uint8_t scan);           // an extended key (character 0)
  void Checkpoint(std::function<void()> check);  // runs when the program next asks for a key
  // Runs like a checkpoint but need not be reached: a source of keys handed out on demand.
  void Refill(std::function<void()> refill);
  // No key for this long: the keys after it arrive once the program has waited or delayed
  // that much virtual time.
  void Pause(int milliseconds);
  bool ScriptDone() const { return script_.empty(); }
  std::size_t CheckpointsLeft() const;  // checkpoints the program has not reached yet

  // --- the surroundings ---
  void SetVideoMode(uint8_t mode) { video_mode_ = mode; }
  void SetNow(const DateTime& now);
  void SetKeyboardFlags(uint8_t flags) { keyboard_flags_ = flags; }
  void SetProgramPath(std::string path) { program_path_ = std::move(path); }
  long long ElapsedMs() const { return elapsed_ms_; }
  // The virtual times at which the program woke from waiting for input.
  const std::vector<long long>& WakeTimes() const { return wake_times_; }

  // --- what the program did ---
  const std::vector<Tone>& Tones() const { return tones_; }
  std::vector<int> ToneFrequencies() const;  // the audible tones in order
  const std::vector<uint8_t>& PrinterBytes() const { return printer_bytes_; }
  // The printer accepts `bytes` more bytes and then reports `io_result` on every write, with
  // `reason` as the printer's failure.
  void FailPrinterAfter(std::size_t bytes, int io_result, std::string reason = "");
  // The printer takes nothing for this much virtual time from now (a busy or stuck spooler, a
  // pipe nobody reads); writes wait for it with the real printer's deadline and watch.
  void StallPrinter(long long milliseconds);
  // The next print request's end waits this much virtual time for its spooler to exit.
  void HoldNextPrintJobEnd(long long milliseconds) { next_job_hold_ms_ = milliseconds; }
  // What reaches paper: PrinterBytes() without the requests that were cancelled, refused at
  // their end or whose spooler was ended for overstaying.
  std::vector<uint8_t> PrintedBytes() const;
  int CancelledPrintJobs() const { return cancelled_print_jobs_; }
  // The text on the terminal as last shown (the page is shown when the program waits or asks).
  std::string ShownTextAt(int column, int row, int length) const;
  // Where each print request ended: how many printer bytes had been captured by then.
  const std::vector<std::size_t>& PrintJobEnds() const { return print_job_ends_; }
  // The next print request's end reports `io_result`, as a spooler that refuses the job does;
  // otherwise a request's end reports its last write's result, as a device does.
  void FailNextPrintJob(int io_result, std::string reason = "") {
    next_job_fault_ = io_result;
    next_job_reason_ = std::move(reason);
  }
  // File writes accept `bytes` more bytes in all and then report `io_result`.
  void FailFileWritesAfter(std::size_t bytes, int io_result);
  // Every later call of this kind reports `io_result` without touching the disk, except that a
  // failing close still gives the handle back. A failing scan lists nothing.
  void FailFileCall(FileCall call, int io_result);
  // Runs `action` once, when the program next makes a file call of this kind, just before the
  // call itself: another writer, a signal or a look at the disk at that very moment.
  void BeforeFileCall(FileCall call, std::function<void()> action);

  // --- the screen ---
  std::string RowText(int row) const;  // 80 characters as stored
  std::string TextAt(int column, int row, int length) const;
  uint8_t AttributeAt(int column, int row) const;
  std::string Dump() const;  // readable picture of the page with cursor and attributes

  // --- Backend ---
  uint8_t VideoMode() override { return video_mode_; }
  uint8_t* Page() override { return page_; }
  void ShowPage() override;
  bool KeyWaiting() override;
  KeyCode ReadKey() override;
  void WaitForInput(int timeout_ms) override;
  uint8_t KeyboardFlags() override { return keyboard_flags_; }
  DateTime Now() override;
  void Delay(int milliseconds) override;
  void Sound(int hertz) override;
  void NoSound() override;
  std::string ProgramPath() override { return program_path_; }
  int PrinterWrite(const uint8_t* bytes, std::size_t count) override;
  int EndPrintJob() override;
  void CancelPrintJob() override;
  std::string PrinterFailure() override { return printer_failure_; }
  int CreateTemporaryIn(int folder, const std::string& base, std::string& temporary,
                        int& handle) override;
  int OpenFile(const std::string& name, int& handle) override;
  int ReadFile(int handle, uint8_t* bytes, std::size_t wanted, std::size_t& got) override;
  int WriteFile(int handle, const uint8_t* bytes, std::size_t count) override;
  int FlushFile(int handle) override;
  int CloseFile(int handle) override;
  int RenameFile(int folder, const std::string& from, const std::string& to) override;
  int RewriteFile(int folder, const std::string& name, int& handle) override;
  int DeleteFile(int folder, const std::string& name) override;
  bool FindFirst(const std::string& pattern, FoundFile& found) override;

 private:
  struct Step {
    KeyCode key;
    std::function<void()> check;  // set for a checkpoint or a refill
    long long pause_ms = 0;       // set for a pause: what is left of it
    bool must_run = false;        // a checkpoint: a test that never reaches it checked nothing
  };
  void RunCheckpoints();
  // Runs the action waiting for this kind of call, then gives the result injected for it.
  int Fault(FileCall call);
  void PassTime(long long milliseconds);  // also wears down a pause at the head of the script
  [[noreturn]] void Exhausted(const char* where);
  void EndTone();
  // Waits out the virtual time until `ready_ms` with the printer's patience; an io result.
  int WaitForPrinter(long long ready_ms, int limit_ms, const std::string& too_slow);
  void WithdrawPrintJob();

  uint8_t page_[kPageBytes];
  uint8_t shown_page_[kPageBytes];
  uint8_t video_mode_ = kColourMode;
  uint8_t keyboard_flags_ = 0;
  std::deque<Step> script_;
  static constexpr int kMostEmptyPolls = 100000;
  int empty_polls_ = 0;  // asked for a key in a row with the script at its end
  long long base_seconds_ = 0;  // the clock at virtual time 0, seconds since the epoch
  long long elapsed_ms_ = 0;
  std::vector<long long> wake_times_;
  std::vector<Tone> tones_;
  std::string program_path_ = "/usr/local/bin/thornquillet";
  std::vector<uint8_t> printer_bytes_;
  std::size_t printer_budget_ = SIZE_MAX;
  int printer_fault_ = kIoOk;
  int last_printer_result_ = kIoOk;
  int next_job_fault_ = kIoOk;
  std::string next_job_reason_;
  std::string printer_fault_reason_;
  std::string printer_failure_;
  const PrinterDeadlines printer_deadlines_;
  long long printer_ready_ms_ = 0;  // virtual time from which the printer takes bytes
  long long next_job_hold_ms_ = 0;
  bool print_job_open_ = false;
  std::size_t print_job_start_ = 0;
  int cancelled_print_jobs_ = 0;
  std::vector<std::pair<std::size_t, std::size_t>> withdrawn_jobs_;  // [start, end) of each
  std::vector<std::size_t> print_job_ends_;
  std::size_t file_budget_ = SIZE_MAX;
  int file_fault_ = kIoOk;
  int file_call_faults_[kFileCallKinds] = {};  // by FileCall; kIoOk: the call works
  std::function<void()> before_file_calls_[kFileCallKinds];  // by FileCall; each runs once
};

}  // namespace platform

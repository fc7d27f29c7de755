/*
 * Implements the test machine: a deque of script steps (keys, pauses, checkpoints and refills) is
 * consumed as the program asks for keys, waits or delays. Virtual time moves only through
 * PassTime, which also wears down a pause at the head of the script, so Delay, WaitForInput,
 * ReadKey and the printer waits share one clock that Now turns into a date. Printer writes are
 * captured in one byte buffer, and jobs that are cancelled or refused become withdrawn ranges that
 * PrintedBytes leaves out. Each file service first runs Fault, which fires a one-shot action and
 * returns any injected result before falling through to DiskFiles.
 */
#include "platform/machines/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/terminal/ascii_keys.h"

namespace platform {
namespace {

// Takes the byte at each cell's offset, which is the character; the attribute sits one byte after
// it, where AttributeAt reads.
std::string PageText(const uint8_t* page, int column, int row, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(page[CellOffset(column + i, row)]);
  return text;
}

}  // namespace

// Both pages start blank, so Dump and ShownTextAt read a defined screen before the program draws,
// and the clock starts at a fixed moment so every run sees the same date.
HeadlessBackend::HeadlessBackend() {
  BlankPage(page_);
  BlankPage(shown_page_);
  SetNow(DateTime{2026, 12, 12, 9, 30, 0});
}

// A key step has no check and no pause, so KeyWaiting treats it as ready at once.
void HeadlessBackend::Key(KeyCode key) { script_.push_back({key, nullptr}); }

void HeadlessBackend::Text(std::string_view text) {
  // The cast keeps bytes above 127 from turning negative before they are looked up.
  for (char c : text) Key(KeyOfCharacter(static_cast<uint8_t>(c)));
}

void HeadlessBackend::Extended(uint8_t scan) { Key(ExtendedKey(scan)); }

void HeadlessBackend::Checkpoint(std::function<void()> check) {
  Step step;
  step.check = std::move(check);
  // Only this flag makes a step count in CheckpointsLeft; a refill runs the same way but is not
  // counted.
  step.must_run = true;
  script_.push_back(std::move(step));
}

void HeadlessBackend::Refill(std::function<void()> refill) {
  Step step;
  step.check = std::move(refill);
  script_.push_back(std::move(step));
}

void HeadlessBackend::Pause(int milliseconds) {
  // A pause of zero would be a step with no check and no pause, which KeyWaiting would take for a
  // key, so such pauses add nothing.
  if (milliseconds > 0) script_.push_back({{}, nullptr, milliseconds});
}

std::size_t HeadlessBackend::CheckpointsLeft() const {
  return static_cast<std::size_t>(std::count_if(
      script_.begin(), script_.end(), [](const Step& step) { return step.must_run; }));
}

// Stores the clock at virtual time 0, so the set time holds now even after time has passed: with
// elapsed_ms_ 5500 and a set time of 09:30:00, the base is 5 seconds earlier and Now reads
// 09:30:00 until elapsed reaches 6000. timegm matches the gmtime_r in Now, so no time zone shift
// creeps in.
void HeadlessBackend::SetNow(const DateTime& now) {
  std::tm t{};
  t.tm_year = now.year - 1900;
  t.tm_mon = now.month - 1;
  t.tm_mday = now.day;
  t.tm_hour = now.hour;
  t.tm_min = now.minute;
  t.tm_sec = now.second;
  base_seconds_ = static_cast<long long>(timegm(&t)) - elapsed_ms_ / 1000;
}

DateTime HeadlessBackend::Now() {
  const std::time_t seconds = static_cast<std::time_t>(base_seconds_ + elapsed_ms_ / 1000);
  std::tm t{};
  gmtime_r(&seconds, &t);
  // The milliseconds past the whole second go into the seventh field.
  return {t.tm_year + 1900, t.tm_mon + 1,  t.tm_mday, t.tm_hour,
          t.tm_min,          t.tm_sec,       static_cast<int>(elapsed_ms_ % 1000)};
}

// Advances the clock, then spends the same time on the pauses at the head of the script in turn; a
// partly worn pause keeps its remainder. Passing 300 ms over pauses of 200 and 500 removes the
// first and leaves 400 of the second.
void HeadlessBackend::PassTime(long long milliseconds) {
  elapsed_ms_ += milliseconds;
  while (milliseconds > 0 && !script_.empty() && script_.front().pause_ms > 0) {
    const long long worn = std::min(milliseconds, script_.front().pause_ms);
    script_.front().pause_ms -= worn;
    milliseconds -= worn;
    if (script_.front().pause_ms == 0) script_.pop_front();
  }
}

void HeadlessBackend::RunCheckpoints() {
  // Each check is moved out and popped before it runs, so keys a refill pushes are not lost, and a
  // check that throws is not run again.
  while (!script_.empty() && script_.front().check) {
    std::function<void()> check = std::move(script_.front().check);
    script_.pop_front();
    check();
  }
}

// Checkpoints run first, so they see the program at the moment it asks. After them the head is a
// key or a pause, and only a key counts as waiting; a non-empty script resets the count of empty
// polls.
bool HeadlessBackend::KeyWaiting() {
  RunCheckpoints();
  if (!script_.empty()) {
    empty_polls_ = 0;
    return script_.front().pause_ms == 0;
  }
  // A program that polls on (an animation waiting for a key) would otherwise never end.
  if (++empty_polls_ > kMostEmptyPolls) Exhausted("keep polling for a key");
  return false;
}

// The copy is what ShownTextAt reads, so it keeps the screen as of the last wait or read.
void HeadlessBackend::ShowPage() { std::copy(page_, page_ + kPageBytes, shown_page_); }

KeyCode HeadlessBackend::ReadKey() {
  ShowPage();
  // Reading waits out a pause, as the keyboard service waits for the next key.
  while (!script_.empty() && script_.front().pause_ms > 0) PassTime(script_.front().pause_ms);
  // Only an empty script remains here, so this throws.
  if (!KeyWaiting()) Exhausted("read a key");
  const KeyCode key = script_.front().key;
  script_.pop_front();
  // Ins with no character toggles the insert flag, as the keyboard state would.
  if (key.character == 0 && key.scan == kInsScan) keyboard_flags_ ^= kInsertFlag;
  return key;
}

void HeadlessBackend::WaitForInput(int timeout_ms) {
  ShowPage();
  // If no key is ready, the head must be a pause. A negative timeout passes all of it; otherwise
  // the smaller of the two passes, so a timeout of 100 against a pause of 250 passes 100 and
  // leaves 150.
  if (!KeyWaiting()) {
    if (script_.empty()) Exhausted("wait for a key");
    const long long pause = script_.front().pause_ms;
    PassTime(timeout_ms < 0 ? pause : std::min<long long>(timeout_ms, pause));
  }
  // Recorded whether a key was ready or time passed.
  wake_times_.push_back(elapsed_ms_);
}

void HeadlessBackend::Exhausted(const char* where) {
  // The message shows the current page through Dump, not the last page shown.
  throw ScriptExhausted(std::string("the program tried to ") + where +
                        " after the key script had ended; screen:\n" + Dump());
}

void HeadlessBackend::EndTone() {
  // A length of -1 marks a tone still sounding; it becomes the virtual time since the tone
  // started. A tone already ended is left as it is, so a second NoSound changes nothing.
  if (!tones_.empty() && tones_.back().length_ms < 0) {
    tones_.back().length_ms = elapsed_ms_ - tones_.back().start_ms;
  }
}

void HeadlessBackend::Delay(int milliseconds) {
  ShowPage();
  // A negative delay passes no time.
  PassTime(std::max(milliseconds, 0));
}

void HeadlessBackend::Sound(int hertz) {
  EndTone();
  // Any earlier tone is ended first, and a hertz of 0 is recorded like any other tone.
  tones_.push_back({hertz, elapsed_ms_, -1});
}

void HeadlessBackend::NoSound() { EndTone(); }

std::vector<int> HeadlessBackend::ToneFrequencies() const {
  std::vector<int> frequencies;
  // Includes every recorded tone in order, zero-hertz ones too.
  for (const Tone& tone : tones_) frequencies.push_back(tone.hertz);
  return frequencies;
}

void HeadlessBackend::FailPrinterAfter(std::size_t bytes, int io_result, std::string reason) {
  // SIZE_MAX means no limit, as PrinterWrite never lowers it.
  printer_budget_ = bytes;
  printer_fault_ = io_result;
  printer_fault_reason_ = std::move(reason);
}

void HeadlessBackend::StallPrinter(long long milliseconds) {
  // Measured from now; the wait loop does not run once virtual time has reached it.
  printer_ready_ms_ = elapsed_ms_ + milliseconds;
}

// Steps virtual time in the slices the patience gives, never past ready_ms, asking for a verdict
// after each step; a not-ready verdict records too_slow as the failure. It returns kIoOk at once
// if ready_ms has already passed.
int HeadlessBackend::WaitForPrinter(long long ready_ms, int limit_ms, const std::string& too_slow) {
  const PrinterPatience patience([this] { return elapsed_ms_; }, PrinterWatch(), limit_ms);
  while (elapsed_ms_ < ready_ms) {
    PassTime(std::min<long long>(patience.SliceMs(), ready_ms - elapsed_ms_));
    const int verdict = patience.Verdict();
    if (verdict == kIoPrinterNotReady) printer_failure_ = too_slow;
    if (verdict != kIoOk) return verdict;
  }
  return kIoOk;
}

int HeadlessBackend::PrinterWrite(const uint8_t* bytes, std::size_t count) {
  // The first write of a job records where its bytes begin, so the job can later be withdrawn as
  // one range.
  if (!print_job_open_) {
    print_job_open_ = true;
    print_job_start_ = printer_bytes_.size();
  }
  printer_failure_.clear();
  last_printer_result_ = WaitForPrinter(printer_ready_ms_, printer_deadlines_.no_progress_ms,
                                        NoProgressText(printer_deadlines_));
  if (last_printer_result_ != kIoOk) return last_printer_result_;
  // With 10 bytes left and a 25-byte write, 10 are kept, the budget drops to 0 and printer_fault_
  // is reported; every later write keeps nothing and fails the same way.
  const std::size_t accepted = std::min(count, printer_budget_);
  printer_bytes_.insert(printer_bytes_.end(), bytes, bytes + accepted);
  if (printer_budget_ != SIZE_MAX) printer_budget_ -= accepted;
  last_printer_result_ = accepted < count ? printer_fault_ : kIoOk;
  if (last_printer_result_ != kIoOk) printer_failure_ = printer_fault_reason_;
  return last_printer_result_;
}

// A spooler that overstays its end is ended with its job, as the real printer port does; one
// that refuses the job prints none of it.
int HeadlessBackend::EndPrintJob() {
  // The hold and the open-job flag are taken and reset first, so they apply to this end only.
  const bool had_job = std::exchange(print_job_open_, false);
  const long long hold = std::exchange(next_job_hold_ms_, 0);
  int result = WaitForPrinter(elapsed_ms_ + hold, printer_deadlines_.spooler_exit_ms,
                              SpoolerTooSlowText(printer_deadlines_));
  // A job is withdrawn only if one was open and its spooler overstayed or a job fault was
  // injected; any other result leaves its bytes counted as printed.
  if (had_job && (result == kIoPrinterNotReady || (result == kIoOk && next_job_fault_ != kIoOk))) {
    WithdrawPrintJob();
  }
  // Recorded even when no job was open.
  print_job_ends_.push_back(printer_bytes_.size());
  // A successful wait reports the injected job fault first, otherwise the last write's result; a
  // failed wait's result stands.
  if (result == kIoOk) result = next_job_fault_ != kIoOk ? next_job_fault_ : last_printer_result_;
  if (next_job_fault_ != kIoOk) printer_failure_ = next_job_reason_;
  next_job_fault_ = last_printer_result_ = kIoOk;
  return result;
}

void HeadlessBackend::CancelPrintJob() {
  // With no open job, nothing is withdrawn or counted.
  if (!print_job_open_) return;
  print_job_open_ = false;
  WithdrawPrintJob();
  ++cancelled_print_jobs_;
}

void HeadlessBackend::WithdrawPrintJob() {
  withdrawn_jobs_.emplace_back(print_job_start_, printer_bytes_.size());
}

// Copies the buffer and skips each withdrawn [start, end) range; ranges are added as jobs close,
// so they come in rising order.
std::vector<uint8_t> HeadlessBackend::PrintedBytes() const {
  std::vector<uint8_t> printed;
  std::size_t from = 0;
  for (const auto& [start, end] : withdrawn_jobs_) {
    printed.insert(printed.end(), printer_bytes_.begin() + from, printer_bytes_.begin() + start);
    from = end;
  }
  printed.insert(printed.end(), printer_bytes_.begin() + from, printer_bytes_.end());
  return printed;
}

void HeadlessBackend::FailFileWritesAfter(std::size_t bytes, int io_result) {
  // One budget across all handles, with SIZE_MAX meaning no limit, as WriteFile shows.
  file_budget_ = bytes;
  file_fault_ = io_result;
}

void HeadlessBackend::FailFileCall(FileCall call, int io_result) {
  file_call_faults_[static_cast<int>(call)] = io_result;
}

void HeadlessBackend::BeforeFileCall(FileCall call, std::function<void()> action) {
  before_file_calls_[static_cast<int>(call)] = std::move(action);
}

int HeadlessBackend::Fault(FileCall call) {
  // Taken out first, so that the action's own file calls do not run it again.
  if (std::function<void()> action = std::exchange(before_file_calls_[static_cast<int>(call)], {})) {
    action();
  }
  return file_call_faults_[static_cast<int>(call)];
}

int HeadlessBackend::CreateTemporaryIn(int folder, const std::string& base,
                                       std::string& temporary, int& handle) {
  // Cleared first, so a faulted call never hands back a stale handle.
  handle = -1;
  const int fault = Fault(FileCall::kCreate);
  return fault != kIoOk ? fault : DiskFiles::CreateTemporaryIn(folder, base, temporary, handle);
}

int HeadlessBackend::OpenFile(const std::string& name, int& handle) {
  handle = -1;
  const int fault = Fault(FileCall::kOpen);
  return fault != kIoOk ? fault : DiskFiles::OpenFile(name, handle);
}

int HeadlessBackend::ReadFile(int handle, uint8_t* bytes, std::size_t wanted, std::size_t& got) {
  got = 0;
  const int fault = Fault(FileCall::kRead);
  return fault != kIoOk ? fault : DiskFiles::ReadFile(handle, bytes, wanted, got);
}

int HeadlessBackend::WriteFile(int handle, const uint8_t* bytes, std::size_t count) {
  const int fault = Fault(FileCall::kWrite);
  if (fault != kIoOk) return fault;
  // With a budget of 4 and a 10-byte write, 4 bytes reach the file and file_fault_ is reported. A
  // real disk error returns first and leaves the budget as it was.
  const std::size_t accepted = std::min(count, file_budget_);
  const int result = DiskFiles::WriteFile(handle, bytes, accepted);
  if (result != kIoOk) return result;
  if (file_budget_ != SIZE_MAX) file_budget_ -= accepted;
  return accepted < count ? file_fault_ : kIoOk;
}

int HeadlessBackend::FlushFile(int handle) {
  const int fault = Fault(FileCall::kFlush);
  return fault != kIoOk ? fault : DiskFiles::FlushFile(handle);
}

int HeadlessBackend::CloseFile(int handle) {
  const int result = DiskFiles::CloseFile(handle);  // a test must not leak the handle
  const int fault = Fault(FileCall::kClose);
  return fault != kIoOk ? fault : result;
}

int HeadlessBackend::RenameFile(int folder, const std::string& from, const std::string& to) {
  const int fault = Fault(FileCall::kRename);
  return fault != kIoOk ? fault : DiskFiles::RenameFile(folder, from, to);
}

int HeadlessBackend::RewriteFile(int folder, const std::string& name, int& handle) {
  handle = -1;
  const int fault = Fault(FileCall::kRewrite);
  return fault != kIoOk ? fault : DiskFiles::RewriteFile(folder, name, handle);
}

int HeadlessBackend::DeleteFile(int folder, const std::string& name) {
  const int fault = Fault(FileCall::kDelete);
  return fault != kIoOk ? fault : DiskFiles::DeleteFile(folder, name);
}

bool HeadlessBackend::FindFirst(const std::string& pattern, FoundFile& found) {
  // The scan fault is checked first; when it fails, no search runs and false comes back.
  return Fault(FileCall::kScan) == kIoOk && DiskFiles::FindFirst(pattern, found);
}

std::string HeadlessBackend::TextAt(int column, int row, int length) const {
  return PageText(page_, column, row, length);
}

// Columns count from 1, so the row runs from column 1 across all kColumns cells.
std::string HeadlessBackend::RowText(int row) const { return TextAt(1, row, kColumns); }

std::string HeadlessBackend::ShownTextAt(int column, int row, int length) const {
  return PageText(shown_page_, column, row, length);
}

uint8_t HeadlessBackend::AttributeAt(int column, int row) const {
  // The attribute is the byte after the character in each cell.
  return page_[CellOffset(column, row) + 1];
}

// The header line gives the last digit of each column number, so column 12 is headed '2'.
// Printable ASCII shows as itself, zero as a space and any other byte as '#', and the cursor line
// is added at the end.
std::string HeadlessBackend::Dump() const {
  std::string out = "     ";
  for (int c = 1; c <= kColumns; ++c) out += static_cast<char>('0' + c % 10);
  out += "\n";
  for (int row = 1; row <= kRows; ++row) {
    char label[8];
    std::snprintf(label, sizeof label, "%2d | ", row);
    out += label;
    for (int c = 1; c <= kColumns; ++c) {
      const uint8_t ch = page_[CellOffset(c, row)];
      out += (ch >= 0x20 && ch < 0x7F) ? static_cast<char>(ch) : (ch == 0 ? ' ' : '#');
    }
    out += "\n";
  }
  char cursor[96];
  std::snprintf(cursor, sizeof cursor, "cursor at column %d row %d, lines %d-%d\n", Cursor().column,
                Cursor().row, Cursor().start_line, Cursor().end_line);
  return out + cursor;
}

}  // namespace platform

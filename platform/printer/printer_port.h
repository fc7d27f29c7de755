// The printer on a machine of today. The planner writes raw printer bytes as if to a parallel
// port; this decides where they really go, from the THORNQUILLET_PRINTER setting:
//   "/path"          a device node or a plain file, opened for writing (a file is appended to
//                    and created if missing; nothing is created under /dev/);
//   "|command args"  a spooler: each print request is one job piped to the command, which
//                    /bin/sh runs exactly as the user typed it, with the job on its standard
//                    input in a process group of its own, its output thrown away (it must not
//                    scribble on the screen) and the first line of its complaints kept;
//   unset or empty   /dev/lp0 when it exists, else "lp -o raw", else "lpr -l", else no printer.
// Every fault (no printer, a device that refuses, a full disk, a spooler that leaves part of the
// job unread or exits non-zero, a destination that makes no progress in time) comes back as a
// non-zero input/output result with a reason; nothing is printed on the terminal and nothing
// ends the program. Devices and pipes are opened without waiting and every wait has a deadline.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer/printer_patience.h"

namespace platform {

constexpr const char* kPrinterVariable = "THORNQUILLET_PRINTER";
constexpr const char* kDefaultPrinterDevice = "/dev/lp0";

// The setting an unset variable stands for: the device when it exists, else the first spooler
// found on the search path (a PATH-style list of folders), else "" (no printer at all).
std::string DefaultPrinterSetting(const std::string& device, const std::string& search_path);

class PrinterPort {
 public:
  // The setting as THORNQUILLET_PRINTER gives it; empty: look for a printer at each job.
  // `watch` is asked at every slice of a wait whether to go on (see Printer::WatchPrinter);
  // `keys` lets a key typed meanwhile end the slice at once.
  explicit PrinterPort(std::string setting, PrinterDeadlines deadlines = {},
                       std::function<bool()> watch = nullptr, KeyboardWake keys = nullptr);
  ~PrinterPort();  // ends an unfinished job, and every spooler left to finish
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  // Writes all the bytes or reports why not. The first write of a request starts its job. A
  // failed write is either repeated with the same bytes or the job is cancelled: a file is cut
  // back to where the bytes began, other destinations go on after what they took.
  int Write(const uint8_t* bytes, std::size_t count);
  // Ends the request's job. A spooler is waited for while it reads the rest of the job (the
  // watch can still stop it then: kIoPrinterStopped, and the job stays open for CancelJob),
  // then gets the end of its input and is waited for again: its result is non-zero when a
  // write failed, the command left part of the job unread, did not exit with 0 or did not end
  // in time (kIoPrinterStopped when the watch stopped that wait: the spooler finishes alone).
  // A device or file is closed and gives its last write's result. Without a job it returns 0.
  int EndJob();
  // Gives up the job so that nothing of it prints: a spooler's process group is ended (every
  // process of it, see EndProcessGroups) before the port closes its input, a file is cut back
  // to its size before the job.
  void CancelJob();
  // A spooler the user stopped waiting for (Esc while it finishes a whole job) still has the
  // rest of its deadline; this ends those whose time is up and forgets those that ended.
  void EndOverdueSpoolers();
  // Milliseconds until the next of them is due; -1 when none is left running.
  int MsUntilOverdue() const;
  // Why the last failure happened ("" after a success).
  const std::string& Failure() const { return failure_; }

 private:
  void StartJob();
  void StartSpooler(const std::string& command);
  int WriteToSpooler(const uint8_t* bytes, std::size_t count);
  int WriteToPath(const uint8_t* bytes, std::size_t count);
  int OpenPath();
  int WriteOut(const uint8_t* bytes, std::size_t count);  // waits with the deadline
  void WaitOn(int output, int slice_ms);
  int Fail(int io_result, std::string why);
  bool SpoolerRunning();     // reaps it when it has ended
  int AwaitSpoolerReading();  // before the end of its input; an input/output result
  bool AwaitSpooler();       // after the end of its input; whether it ended in time
  int Unread() const;        // bytes in the spooler's pipe; -1 when that cannot be told
  void CloseSpoolerEnds();
  bool SpoolerTookAll();     // whether it read the whole job and exited 0
  void StopSpooler();
  void ReadComplaints();
  std::string SpoolerFailure() const;

  std::string setting_;
  PrinterDeadlines deadlines_;
  std::function<bool()> watch_;
  KeyboardWake keys_;
  bool job_open_ = false;
  std::string destination_;  // the job's resolved setting
  int output_ = -1;          // device or file, or the spooler's pipe
  // A plain file's size before the job, so that a cancelled job leaves nothing; -1 otherwise.
  long long job_start_ = -1;
  // Bytes of a failed write that a device or spooler took: its repetition goes on after them.
  std::size_t taken_of_failed_ = 0;
  // The pipe's reading end, kept so that what the spooler left unread can be counted when it
  // has ended: a command that exits with 0 without reading the job has not printed it.
  int spooler_input_ = -1;
  int complaints_ = -1;      // the spooler's standard error
  std::string complaint_;    // its first line
  bool complaint_whole_ = false;
  pid_t spooler_ = -1;       // the shell, until it is reaped
  pid_t group_ = -1;         // its process group, until every process of it is gone or the
                             // job has ended whole
  int spooler_status_ = -1;  // once reaped
  // Spoolers whose end the user did not wait for, each with the time it must have ended by.
  struct LeftRunning {
    pid_t group;
    long long end_by_ms;
  };
  std::vector<LeftRunning> left_running_;
  // A spooler that lost bytes cannot be resumed, so the job stays failed until it ends; a
  // device or file is opened again at the next write, so a printer switched on later is found.
  int job_result_ = 0;
  std::string failure_;
};

}  // namespace platform

// The printer on a machine of today. The planner writes raw printer bytes as if to a parallel
// port; this decides where they really go, from the THORNQUILLET_PRINTER setting:
//   "/path"          a device node or a plain file, opened for writing (a file is appended to
//                    and created if missing; nothing is created under /dev/);
//   "|command args"  a spooler: each print request is one job piped to the command, which
//                    /bin/sh runs exactly as the user typed it, with the job on its standard
//                    input and its own output thrown away (it must not scribble on the screen);
//   unset or empty   /dev/lp0 when it exists, else "lp -o raw", else "lpr -l", else no printer.
// Every fault (no printer, a device that refuses, a full disk, a spooler that leaves part of the
// job unread or exits non-zero) comes back as a non-zero input/output result; nothing is printed
// on the terminal and nothing ends the program.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

constexpr const char* kPrinterVariable = "THORNQUILLET_PRINTER";
constexpr const char* kDefaultPrinterDevice = "/dev/lp0";

// The setting an unset variable stands for: the device when it exists, else the first spooler
// found on the search path (a PATH-style list of folders), else "" (no printer at all).
std::string DefaultPrinterSetting(const std::string& device, const std::string& search_path);

class PrinterPort {
 public:
  // The setting as THORNQUILLET_PRINTER gives it; empty: look for a printer at each job.
  explicit PrinterPort(std::string setting);
  ~PrinterPort();  // ends an unfinished job
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  // Writes all the bytes or reports why not. The first write of a request starts its job.
  int Write(const uint8_t* bytes, std::size_t count);
  // Ends the request's job. A spooler gets the end of its input and is waited for: its result
  // is non-zero when a write failed, the command left part of the job unread or did not exit
  // with 0. A device or file is closed and gives its last write's result. Without a job it
  // returns 0.
  int EndJob();

 private:
  void StartJob();
  void StartSpooler(const std::string& command);
  int WriteToSpooler(const uint8_t* bytes, std::size_t count);
  int WriteToPath(const uint8_t* bytes, std::size_t count);
  bool SpoolerRunning();     // reaps it when it has ended
  bool SpoolerTookAll();     // waits for it to end; whether it read the whole job and exited 0

  std::string setting_;
  bool job_open_ = false;
  std::string destination_;  // the job's resolved setting
  int output_ = -1;          // device or file, or the spooler's pipe
  // The pipe's reading end, kept so that what the spooler left unread can be counted when it
  // has ended: a command that exits with 0 without reading the job has not printed it.
  int spooler_input_ = -1;
  pid_t spooler_ = -1;
  int spooler_status_ = -1;  // once reaped
  // A spooler that lost bytes cannot be resumed, so the job stays failed until it ends; a
  // device or file is opened again at the next write, so a printer switched on later is found.
  int job_result_ = 0;
};

}  // namespace platform

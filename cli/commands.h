// The planner run as a command: the arguments in, the output on standard output, one line on
// standard error for anything that goes wrong, and the exit code. Nothing takes the terminal.
#pragma once

#include <ostream>
#include <string>
#include <vector>

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;      // the plan file or an output file could not be used
constexpr int kExitWrongUsage = 2;  // the command line makes no sense

// Runs the command the arguments (without the program name) name, on the installed machine,
// whose clock dates the reports. `colour`: standard output takes the terminal's colour codes.
int RunCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               bool colour);

// main's way in: installs a machine without a screen, runs the command on the process's
// standard output and error, and fails when standard output could not take everything.
int RunCommandLineProgram(int argc, char** argv);

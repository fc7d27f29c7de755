/*
 * Joins the action, the file name and the platform's wording of an input/output result into one
 * status-line text.
 */
#include "files/file_failure.h"

#include "platform/files/file_problem.h"

std::string CannotWriteText(const std::string& file_name, int io_result) {
  return "Cannot write " + file_name + ": " + platform::IoResultReason(io_result);
}

std::string CannotReadText(const std::string& file_name, int io_result) {
  return "Cannot read " + file_name + ": " + platform::IoResultReason(io_result);
}

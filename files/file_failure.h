// Why a plan file could not be written or read, in the words the status line shows.
#pragma once

#include <string>

// "Cannot write BUDGET.TQL: permission denied" and the like, from an input/output result.
std::string CannotWriteText(const std::string& file_name, int io_result);
std::string CannotReadText(const std::string& file_name, int io_result);

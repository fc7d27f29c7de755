// The file picker's list: the matching files of the current directory as a sorted doubly linked
// list of entries in working memory. The caller takes a memory mark before the scan and releases
// the whole list in one step by returning to it.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int kEntryTextLength = 14;  // a blank, the name in upper case, blanks
constexpr int kShortNameLength = 12;  // 8.3

struct FileEntry {
  char text[kEntryTextLength];             // as shown in the grid; the sort key
  char real_name[kShortNameLength + 1];    // as on disk (names are case-sensitive here)
  uint8_t highlighted;                     // 1 for the one highlighted entry
  FileEntry* previous;
  FileEntry* next;
};

struct FileList {
  FileEntry* first = nullptr;
  FileEntry* last = nullptr;
};

// Lists the ordinary files matching the pattern whose names fit the 8.3 form, in ascending
// order of their entry texts (equal texts in the order found); the first entry is highlighted.
// When working memory runs out the scan stops and the entries found so far are offered.
FileList ScanDirectory(std::string_view pattern);

// Builds one entry in working memory and inserts it in order; false when memory is exhausted.
bool InsertEntry(FileList& list, std::string_view real_name);

// The entry `steps` places after (negative: before) the given one; nullptr past either end.
FileEntry* StepFrom(FileEntry* entry, int steps);

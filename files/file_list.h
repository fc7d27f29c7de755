// The file picker's list: the matching files of the current directory as a sorted doubly linked
// list of entries in working memory. The caller takes a memory mark before the scan and releases
// the whole list in one step by returning to it.
//
// A household plan file (".toml") may have any name the system allows, so its entry keeps the
// name right after itself in the same block; the entry itself is no bigger than an 8.3 one.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int kEntryTextLength = 14;  // a blank, the name in upper case, blanks
constexpr int kShortNameLength = 12;  // 8.3

struct FileEntry {
  char text[kEntryTextLength];             // as shown in the grid; an 8.3 entry's sort key
  char real_name[kShortNameLength + 1];    // an 8.3 name as on disk (case-sensitive here)
  uint8_t highlighted;                     // 1 for the one highlighted entry
  uint8_t household_name_length;           // of the name after the entry; 0 for an 8.3 entry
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

// The plan files a plan can be loaded from: the `.TQL` files of ScanDirectory, then the
// household plan files (".toml", in any case of its letters) in name order, their names whole,
// shown as the page shows them and cut with a mark where the grid cell is too narrow. When
// working memory runs out the scan stops and the entries found so far are offered.
FileList ScanPlanFiles();

// The name the file has on disk.
std::string_view NameOnDisk(const FileEntry& entry);

// Builds one entry in working memory and inserts it in order; false when memory is exhausted.
bool InsertEntry(FileList& list, std::string_view real_name);
// The same for a household plan file, placed in name order after every other entry.
bool InsertHouseholdEntry(FileList& list, std::string_view real_name);

// The entry `steps` places after (negative: before) the given one; nullptr past either end.
FileEntry* StepFrom(FileEntry* entry, int steps);

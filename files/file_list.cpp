#include "files/file_list.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "files/file_name_rules.h"
#include "plan/status_line.h"
#include "platform/machines/memory.h"
#include "platform/platform.h"

namespace {

// Household plan entries follow every 8.3 entry.
bool Greater(const FileEntry& a, const FileEntry& b) {
  if (a.household_name_length != 0) return true;
  return std::memcmp(a.text, b.text, kEntryTextLength) > 0;  // bytes compare as unsigned
}

// Letters compared without regard to case, as the 8.3 names sort; names that differ only in
// case by their bytes, so that the order never depends on the order found.
bool NameGreater(const FileEntry& a, const FileEntry& b) {
  const std::string_view name_a = NameOnDisk(a), name_b = NameOnDisk(b);
  const int by_letters = UpperCase(name_a).compare(UpperCase(name_b));
  return by_letters != 0 ? by_letters > 0 : name_a.compare(name_b) > 0;
}

void InsertBefore(FileList& list, FileEntry* entry, FileEntry* successor) {
  entry->next = successor;
  entry->previous = successor->previous;
  if (successor->previous == nullptr) {
    list.first = entry;
  } else {
    successor->previous->next = entry;
  }
  successor->previous = entry;
}

void Append(FileList& list, FileEntry* entry) {
  entry->previous = list.last;
  if (list.last == nullptr) {
    list.first = entry;
  } else {
    list.last->next = entry;
  }
  list.last = entry;
}

void PlaceInOrder(FileList& list, FileEntry* entry, FileEntry* successor,
                  bool (*greater)(const FileEntry&, const FileEntry&)) {
  while (successor != nullptr && !greater(*successor, *entry)) successor = successor->next;
  if (successor == nullptr) {
    Append(list, entry);
  } else {
    InsertBefore(list, entry, successor);
  }
}

void SetEntryText(FileEntry& entry, std::string_view shown) {
  std::memset(entry.text, ' ', kEntryTextLength);
  std::memcpy(entry.text + 1, shown.data(), shown.size());
}

FileEntry* FirstHouseholdEntry(const FileList& list) {
  FileEntry* entry = list.first;
  while (entry != nullptr && entry->household_name_length == 0) entry = entry->next;
  return entry;
}

// False when working memory ran out.
bool ScanShortNames(FileList& list, std::string_view pattern) {
  platform::Files& files = platform::TheFiles();
  platform::FoundFile found;
  for (bool more = files.FindFirst(std::string(pattern), found); more;
       more = files.FindNext(found)) {
    // Longer names could be neither shown whole in a grid cell nor saved back under their own
    // name (the plan keeps 8 characters of it), so only 8.3 names are offered.
    if (!FitsShortName(found.name)) continue;
    if (!InsertEntry(list, found.name)) return false;
  }
  return true;
}

void ScanHouseholdNames(FileList& list) {
  platform::Files& files = platform::TheFiles();
  platform::FoundFile found;
  for (bool more = files.FindFirst("*" + std::string(kHouseholdPlanExtension), found); more;
       more = files.FindNext(found)) {
    if (!InsertHouseholdEntry(list, found.name)) return;
  }
}

void HighlightFirst(FileList& list) {
  if (list.first != nullptr) list.first->highlighted = 1;
}

}  // namespace

bool InsertEntry(FileList& list, std::string_view real_name) {
  void* block = platform::Allocate(sizeof(FileEntry));
  if (block == nullptr) return false;
  FileEntry* entry = new (block) FileEntry{};
  const std::string_view name = real_name.substr(0, kShortNameLength);
  SetEntryText(*entry, UpperCase(name));
  std::memcpy(entry->real_name, name.data(), name.size());
  PlaceInOrder(list, entry, list.first, Greater);
  return true;
}

bool InsertHouseholdEntry(FileList& list, std::string_view real_name) {
  // No system this runs on allows a name longer than the length byte holds; such a name is
  // left out rather than cut, since a cut name would open another file. An empty one would
  // read as an 8.3 entry.
  if (real_name.empty() || real_name.size() > UINT8_MAX) return true;
  void* block = platform::Allocate(sizeof(FileEntry) + real_name.size());
  if (block == nullptr) return false;
  FileEntry* entry = new (block) FileEntry{};
  std::memcpy(static_cast<char*>(block) + sizeof(FileEntry), real_name.data(), real_name.size());
  entry->household_name_length = static_cast<uint8_t>(real_name.size());
  SetEntryText(*entry, FittedFileName(real_name, kEntryTextLength - 1));
  PlaceInOrder(list, entry, FirstHouseholdEntry(list), NameGreater);
  return true;
}

std::string_view NameOnDisk(const FileEntry& entry) {
  if (entry.household_name_length == 0) return entry.real_name;
  return {reinterpret_cast<const char*>(&entry) + sizeof(FileEntry), entry.household_name_length};
}

FileList ScanDirectory(std::string_view pattern) {
  FileList list;
  ScanShortNames(list, pattern);
  HighlightFirst(list);
  return list;
}

FileList ScanPlanFiles() {
  FileList list;
  if (ScanShortNames(list, "*" + std::string(kPlanFileExtension))) ScanHouseholdNames(list);
  HighlightFirst(list);
  return list;
}

FileEntry* StepFrom(FileEntry* entry, int steps) {
  for (; entry != nullptr && steps > 0; --steps) entry = entry->next;
  for (; entry != nullptr && steps < 0; ++steps) entry = entry->previous;
  return entry;
}

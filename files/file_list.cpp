#include "files/file_list.h"

#include <cstring>
#include <new>
#include <string>

#include "files/file_name_rules.h"
#include "platform/machines/memory.h"
#include "platform/platform.h"

namespace {

bool Greater(const FileEntry& a, const FileEntry& b) {
  return std::memcmp(a.text, b.text, kEntryTextLength) > 0;  // bytes compare as unsigned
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

}  // namespace

bool InsertEntry(FileList& list, std::string_view real_name) {
  void* block = platform::Allocate(sizeof(FileEntry));
  if (block == nullptr) return false;
  FileEntry* entry = new (block) FileEntry{};
  const std::string_view name = real_name.substr(0, kShortNameLength);
  const std::string shown = UpperCase(name);
  std::memset(entry->text, ' ', kEntryTextLength);
  std::memcpy(entry->text + 1, shown.data(), shown.size());
  std::memcpy(entry->real_name, name.data(), name.size());
  FileEntry* successor = list.first;
  while (successor != nullptr && !Greater(*successor, *entry)) successor = successor->next;
  if (successor == nullptr) {
    Append(list, entry);
  } else {
    InsertBefore(list, entry, successor);
  }
  return true;
}

FileList ScanDirectory(std::string_view pattern) {
  FileList list;
  platform::Files& files = platform::TheFiles();
  platform::FoundFile found;
  for (bool more = files.FindFirst(std::string(pattern), found); more;
       more = files.FindNext(found)) {
    // Longer names could be neither shown whole in a grid cell nor saved back under their own
    // name (the plan keeps 8 characters of it), so only 8.3 names are offered.
    if (!FitsShortName(found.name)) continue;
    if (!InsertEntry(list, found.name)) break;
  }
  if (list.first != nullptr) list.first->highlighted = 1;
  return list;
}

FileEntry* StepFrom(FileEntry* entry, int steps) {
  for (; entry != nullptr && steps > 0; --steps) entry = entry->next;
  for (; entry != nullptr && steps < 0; ++steps) entry = entry->previous;
  return entry;
}

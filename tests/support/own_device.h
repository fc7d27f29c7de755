// Device nodes of a test's own, made in its temporary folder. A test that checks how a writer
// treats a device never names the system's /dev/null or /dev/full: should the writer's refusal
// be broken, it replaces a copy that goes with the folder, not a device the machine needs.
// Only a privileged user can make a device node; other users skip such a test.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <string>

// The character devices the tests need, by the numbers Linux gives them.
enum class OwnDevice {
  kNull,  // takes and drops every byte
  kFull,  // refuses every byte for lack of space
};

// Makes the node `path` (relative to the test's folder); false when this user may not.
inline bool MakeOwnDevice(const std::string& path, OwnDevice device) {
  const dev_t number = device == OwnDevice::kNull ? ::makedev(1, 3) : ::makedev(1, 7);
  return ::mknod(path.c_str(), S_IFCHR | 0666, number) == 0;
}

constexpr const char* kNoOwnDevice = "making a device node of the test's own takes a privileged user";

/*
 * Works out the user's and the system's settings folders from the environment, and makes a
 * settings folder with each missing folder above it.
 */
#include "platform/config_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kProgramFolder = "/thornquillet";

bool Given(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

ConfigFolders ConfigFoldersOf(const char* xdg_config_home, const char* home) {
  ConfigFolders folders;
  folders.system = std::string("/etc") + kProgramFolder;
  // A relative XDG_CONFIG_HOME is invalid by the rules and ignored.
  if (Given(xdg_config_home) && xdg_config_home[0] == '/') {
    folders.user = std::string(xdg_config_home) + kProgramFolder;
  } else if (Given(home)) {
    folders.user = std::string(home) + "/.config" + kProgramFolder;
  }
  return folders;
}

ConfigFolders TheConfigFolders() {
  return ConfigFoldersOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

bool MakeSettingsFolder(const std::string& path) {
  // Starting at 1 skips the root's slash; each pass makes the path up to the next slash, the last
  // the whole path: "/a/b" makes "/a", then "/a/b".
  for (std::size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // An existing non-folder also gives EEXIST, so the final stat checks that a folder is there.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform

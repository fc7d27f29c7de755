/*
 * Works out the user's and the system's settings folders and the existing folder the user's is
 * made under. MakeUserSettingsFolder uses the user_base that ConfigFoldersOf sets, refuses when it
 * is missing or not a folder, and makes folders only below it.
 */
#include "platform/files/config_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"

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
    const std::string config = xdg_config_home;
    folders.user = config + kProgramFolder;
    // Trailing slashes are trimmed, then the last component cut: "/home/u/.cfg/" gives "/home/u";
    // "/cfg" leaves an empty string, which becomes "/".
    folders.user_base = config.substr(0, config.find_last_not_of('/') + 1);
    folders.user_base = folders.user_base.substr(0, folders.user_base.rfind('/'));
    if (folders.user_base.empty()) folders.user_base = "/";
  } else if (Given(home)) {
    folders.user = std::string(home) + "/.config" + kProgramFolder;
    folders.user_base = home;
  }
  return folders;
}

ConfigFolders TheConfigFolders() {
  return ConfigFoldersOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

int MakeUserSettingsFolder(const ConfigFolders& folders) {
  struct stat info {};
  if (::stat(folders.user_base.c_str(), &info) != 0) {
    return errno == ENOENT ? kIoPathNotFound : IoResultOfErrno(errno);
  }
  if (!S_ISDIR(info.st_mode)) return kIoNotDirectory;
  const std::string& path = folders.user;
  // The search starts past the base and its slash, so neither is made: with base "/home/u" it
  // makes "/home/u/.config", then the whole path.
  for (std::size_t slash = path.find('/', folders.user_base.size() + 1);;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return IoResultOfErrno(errno);
    if (slash == std::string::npos) break;
  }
  if (::stat(path.c_str(), &info) != 0) return IoResultOfErrno(errno);
  // EEXIST at mkdir also covers a file of that name, so the kind is checked last.
  return S_ISDIR(info.st_mode) ? kIoOk : kIoNotDirectory;
}

}  // namespace platform

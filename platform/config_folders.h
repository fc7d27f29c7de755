// Where settings files are kept beside the current folder: the user's own folder under the XDG
// base directory rules, then the system's.
#pragma once

#include <string>

namespace platform {

struct ConfigFolders {
  std::string user;    // empty when neither XDG_CONFIG_HOME nor HOME says where it is
  std::string system;
};

// $XDG_CONFIG_HOME/thornquillet when that is an absolute path, else $HOME/.config/thornquillet;
// the system's is /etc/thornquillet. Either variable may be null.
ConfigFolders ConfigFoldersOf(const char* xdg_config_home, const char* home);
// The folders of this process's environment.
ConfigFolders TheConfigFolders();

// Makes the folder and any missing folders above it, private to the user as the XDG rules ask;
// true when it exists afterwards.
bool MakeSettingsFolder(const std::string& path);

}  // namespace platform

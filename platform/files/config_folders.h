// Where settings files are kept beside the current folder: the user's own folder under the XDG
// base directory rules, then the system's.
#pragma once

#include <string>

namespace platform {

struct ConfigFolders {
  std::string user;    // empty when neither XDG_CONFIG_HOME nor HOME says where it is
  std::string system;
  // The folder the user's is made in: HOME, or the one XDG_CONFIG_HOME is in.
  std::string user_base;
};

// $XDG_CONFIG_HOME/thornquillet when that is an absolute path, else $HOME/.config/thornquillet;
// the system's is /etc/thornquillet. Either variable may be null.
ConfigFolders ConfigFoldersOf(const char* xdg_config_home, const char* home);
// The folders of this process's environment.
ConfigFolders TheConfigFolders();

// Makes the user's folder and the one missing above it (~/.config, or XDG_CONFIG_HOME), private
// to the user as the XDG rules ask; an input/output result. The base is never made: a home
// folder that does not exist (as for system accounts) is no place for settings.
int MakeUserSettingsFolder(const ConfigFolders& folders);

}  // namespace platform

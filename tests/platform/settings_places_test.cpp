// Where the user's surroundings put things: the paper a locale prints on, and the folders that
// hold settings files.
#include <gtest/gtest.h>

#include "platform/config_folders.h"
#include "platform/locale_paper.h"

namespace {

using platform::PaperSize;

TEST(LocalePaper, TheLocalesTerritoryChoosesLetterOrA4) {
  const std::pair<const char*, PaperSize> cases[] = {
      {"en_US.UTF-8", PaperSize::kLetter}, {"fr_CA.UTF-8", PaperSize::kLetter},
      {"es_MX", PaperSize::kLetter},       {"en_PH.utf8@euro", PaperSize::kLetter},
      {"en_GB.UTF-8", PaperSize::kA4},     {"de_DE@euro", PaperSize::kA4},
      {"en_AU.UTF-8", PaperSize::kA4},     {"C.UTF-8", PaperSize::kA4},
      {"POSIX", PaperSize::kA4},           {"", PaperSize::kA4},
      {"en_USA", PaperSize::kA4},  // not a territory code
  };
  for (const auto& [name, paper] : cases) {
    EXPECT_EQ(platform::PaperOfLocale(name), paper) << name;
  }
}

TEST(ConfigFolders, TheUsersFolderFollowsTheXdgRules) {
  struct Case {
    const char* xdg_config_home;
    const char* home;
    const char* user;
  };
  const Case cases[] = {
      {"/home/ann/settings", "/home/ann", "/home/ann/settings/thornquillet"},
      {nullptr, "/home/ann", "/home/ann/.config/thornquillet"},
      {"", "/home/ann", "/home/ann/.config/thornquillet"},
      {"relative/path", "/home/ann", "/home/ann/.config/thornquillet"},  // invalid: ignored
      {nullptr, nullptr, ""},
  };
  for (const Case& test : cases) {
    const platform::ConfigFolders folders = platform::ConfigFoldersOf(test.xdg_config_home, test.home);
    EXPECT_EQ(folders.user, test.user) << (test.xdg_config_home ? test.xdg_config_home : "unset");
    EXPECT_EQ(folders.system, "/etc/thornquillet");
  }
}

}  // namespace

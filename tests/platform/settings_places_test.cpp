// Where the user's surroundings put things: the paper a locale prints on, and the folders that
// hold settings files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files/config_folders.h"
#include "platform/printer/locale_paper.h"

namespace {

using platform::PaperSize;

// The cases show the rule: two letters after '_' and before '.', '@' or the end of the name pick
// the territory. Names with no territory (C, POSIX, empty) give A4, and "en_USA" gives A4 because
// "USA" is not a two-letter territory.
TEST(LocalePaper, TheLocalesTerritoryChoosesLetterOrA4) {
  const std::pair<const char*, PaperSize> cases[] = {
      {"en_US.UTF-8", PaperSize::kLetter}, {"fr_CA.UTF-8", PaperSize::kLetter},
      {"es_MX", PaperSize::kLetter},       {"en_PH.utf8@euro", PaperSize::kLetter},
      {"en_US@euro", PaperSize::kLetter},  // a modifier without a code set
      {"en_GB.UTF-8", PaperSize::kA4},     {"de_DE@euro", PaperSize::kA4},
      {"en_AU.UTF-8", PaperSize::kA4},     {"C.UTF-8", PaperSize::kA4},
      {"POSIX", PaperSize::kA4},           {"", PaperSize::kA4},
      {"en_USA", PaperSize::kA4},  // not a territory code
  };
  for (const auto& [name, paper] : cases) {
    // The locale name is streamed into the failure message so a failing case can be identified.
    EXPECT_EQ(platform::PaperOfLocale(name), paper) << name;
  }
}

// The variables in setlocale's order for the paper: LC_ALL, then LC_PAPER, then LANG.
TEST(LocalePaper, LcAllThenLcPaperThenLangDecide) {
  // A null field leaves that variable unset for the case, which differs from "", which sets it to
  // an empty value that is skipped.
  struct Case {
    const char* lc_all;
    const char* lc_paper;
    const char* lang;
    PaperSize paper;
  };
  // Example: in the third case LC_ALL is empty and so skipped, and LC_PAPER=de_DE gives A4 even
  // though LANG is en_US.
  const Case cases[] = {
      {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", PaperSize::kLetter},
      {nullptr, "en_CA.UTF-8", "de_DE.UTF-8", PaperSize::kLetter},
      {"", "de_DE.UTF-8", "en_US.UTF-8", PaperSize::kA4},  // an empty one does not count
      {nullptr, nullptr, "en_US.UTF-8", PaperSize::kLetter},
      {nullptr, nullptr, nullptr, PaperSize::kA4},
  };
  const char* const kNames[] = {"LC_ALL", "LC_PAPER", "LANG"};
  // The tester's own values are saved first. had tells an unset variable from an empty one, so the
  // restore puts back exactly what was there.
  std::string kept[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* value = std::getenv(kNames[i]);
    had[i] = value != nullptr;
    kept[i] = had[i] ? value : "";
  }
  for (const Case& test : cases) {
    const char* const values[] = {test.lc_all, test.lc_paper, test.lang};
    for (int i = 0; i < 3; ++i) {
      // All three variables are written for every case, so nothing left over from one case reaches
      // the next.
      if (values[i] != nullptr) {
        ::setenv(kNames[i], values[i], 1);
      } else {
        ::unsetenv(kNames[i]);
      }
    }
    EXPECT_EQ(platform::LocalePaper(), test.paper)
        << (test.lc_all ? test.lc_all : "-") << " " << (test.lc_paper ? test.lc_paper : "-");
  }
  // EXPECT_EQ does not return on failure, so this restore always runs and later tests in the
  // process see the original environment.
  for (int i = 0; i < 3; ++i) {
    if (had[i]) {
      ::setenv(kNames[i], kept[i].c_str(), 1);
    } else {
      ::unsetenv(kNames[i]);
    }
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
    // The values are passed in rather than read from the environment, so no setenv is needed.
    // XDG_CONFIG_HOME is used only when it is set, non-empty and absolute; otherwise the folder is
    // HOME plus ".config". With neither set, the user folder is empty, and the system folder is
    // the same in every case.
    const platform::ConfigFolders folders = platform::ConfigFoldersOf(test.xdg_config_home, test.home);
    EXPECT_EQ(folders.user, test.user) << (test.xdg_config_home ? test.xdg_config_home : "unset");
    EXPECT_EQ(folders.system, "/etc/thornquillet");
  }
}

}  // namespace

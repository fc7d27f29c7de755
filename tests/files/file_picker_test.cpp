#include "files/file_picker.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_test.h"
#include "files/temp_directory.h"
#include "files/file_list.h"
#include "tui/screen.h"

namespace {

constexpr char kUpArrow = '\x18', kDownArrow = '\x19';

class FilePickerTest : public HeadlessTest {
 protected:
  static void MakeFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) TemporaryDirectory::WriteBytes(name, {});
  }
  static void MakeNumberedFiles(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%03d.TQL", i);
      TemporaryDirectory::WriteBytes(name, {});
    }
  }
  // The entry text at grid place k (0..31) of the page.
  std::string Cell(int k) const { return TextAt(12 + 14 * (k % 4), 9 + k / 4, 14); }
  uint8_t CellAttr(int k) const { return Attr(12 + 14 * (k % 4), 9 + k / 4); }
  // Grid places drawn in the highlight colour.
  std::vector<int> HighlightedPlaces() const {
    std::vector<int> places;
    for (int k = 0; k < 32; ++k) {
      if (CellAttr(k) == Colour(15, 4)) places.push_back(k);
    }
    return places;
  }
  void ExpectMarks(bool up, bool down) {
    EXPECT_EQ(TextAt(9, 8, 1)[0], up ? kUpArrow : ' ');
    EXPECT_EQ(Attr(9, 8), up ? Colour(0, 7) : Colour(14, 7));
    EXPECT_EQ(TextAt(70, 17, 1)[0], down ? kDownArrow : ' ');
    EXPECT_EQ(Attr(70, 17), down ? Colour(0, 7) : Colour(14, 7));
  }

  TemporaryDirectory directory_;
};

TEST_F(FilePickerTest, ListsMatchingShortNamesSortedAndReturnsTheRealName) {
  MakeFiles({"B.TQL", "AB.TQL", "a1.tql", "A.TQL", ".HIDDEN.TQL", "NOTES.TXT", "LONGNAME1.TQL",
             "TWO.DOTS.TQL", "WITH BLANK.TQL", "A.TQLX"});
  std::filesystem::create_directory("FOLDER.TQL");
  tui::WriteAt(1, 12, 2, 0, std::string(80, '#'));
  const std::string before = Row(12);
  Then([this] {
    EXPECT_EQ(Cell(0), " A.TQL        ") << Screen();
    EXPECT_EQ(Cell(1), " A1.TQL       ");
    EXPECT_EQ(Cell(2), " AB.TQL       ");
    EXPECT_EQ(Cell(3), " B.TQL        ");
    EXPECT_EQ(Cell(4), std::string(14, ' ')) << "nothing else is listed";
    EXPECT_EQ(CellAttr(0), Colour(15, 4));
    EXPECT_EQ(CellAttr(1), Colour(0, 7));
    EXPECT_EQ(Attr(9, 9), Colour(14, 7)) << "the frame";
    ExpectMarks(false, false);
  });
  Press(keys::kRight);
  Then([this] { EXPECT_EQ(HighlightedPlaces(), std::vector<int>{1}) << Screen(); });
  Enter();
  EXPECT_EQ(PickFile("*.TQL"), "a1.tql       ");
  EXPECT_EQ(Row(12), before) << "the window restores the screen";
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(FilePickerTest, NoFilesFoundWaitsForEscOnly) {
  MakeFiles({"PLAN.TXT"});
  Then([this] {
    EXPECT_EQ(TextAt(22, 12, 37), " No files found.  Press <Escape> key ") << Screen();
    EXPECT_EQ(Attr(22, 12), Colour(4, 7));
  });
  Enter();
  Type("x");
  Press(keys::kDown);
  Then([this] { EXPECT_EQ(TextAt(22, 12, 15), " No files found") << "still waiting"; });
  Esc();
  EXPECT_EQ(PickFile("*.TQL"), "");
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(FilePickerTest, ADirectoryThatCannotBeReadListsNoFiles) {
  MakeFiles({"PLAN.TQL"});
  machine.FailFileCall(platform::FileCall::kScan, platform::kIoAccessDenied);
  Then([this] {
    EXPECT_EQ(TextAt(22, 12, 37), " No files found.  Press <Escape> key ") << Screen();
  });
  Esc();
  EXPECT_EQ(PickFile("*.TQL"), "");
}

TEST_F(FilePickerTest, EscReturnsNothingAndOneFileStaysPut) {
  MakeFiles({"ONLY.TQL"});
  for (uint8_t scan : {keys::kLeft, keys::kRight, keys::kUp, keys::kDown, keys::kPgUp,
                       keys::kPgDn}) {
    Press(scan);
  }
  Then([this] {
    EXPECT_EQ(HighlightedPlaces(), std::vector<int>{0}) << Screen();
    ExpectMarks(false, false);
  });
  Type("q");
  Esc();
  EXPECT_EQ(PickFile("*.TQL"), "");
}

TEST_F(FilePickerTest, ScrollingShowsTheMarksAndKeepsTheHighlightInPlace) {
  MakeNumberedFiles(33);
  Then([this] {
    EXPECT_EQ(Cell(31), " F031.TQL     ") << Screen();
    ExpectMarks(false, true);
  });
  for (int i = 0; i < 7; ++i) Press(keys::kDown);
  Press(keys::kRight);  // position 29, bottom row
  Press(keys::kDown);   // no entry below: the page scrolls, the highlight stays on 29
  Then([this] {
    EXPECT_EQ(Cell(0), " F004.TQL     ") << Screen();
    EXPECT_EQ(Cell(28), " F032.TQL     ");
    EXPECT_EQ(Cell(29), std::string(14, ' '));
    EXPECT_EQ(HighlightedPlaces(), std::vector<int>{25});
    EXPECT_EQ(Cell(25), " F029.TQL     ");
    ExpectMarks(true, false);
  });
  Press(keys::kPgUp);
  Then([this] {
    EXPECT_EQ(Cell(0), " F000.TQL     ") << Screen();
    EXPECT_EQ(HighlightedPlaces(), std::vector<int>{1});
    ExpectMarks(false, true);
  });
  Enter();
  EXPECT_EQ(PickFile("*.TQL"), "F001.TQL     ");
}

TEST_F(FilePickerTest, ReleasesItsEntriesAndCopesWithExhaustedMemory) {
  MakeNumberedFiles(5);
  const std::size_t free_before = platform::LargestFreeBlock();
  Esc();
  PickFile("*.TQL");
  EXPECT_EQ(platform::LargestFreeBlock(), free_before);

  // Room for three entries only: the three found first are offered.
  constexpr std::size_t kAlign = alignof(std::max_align_t);
  platform::SetMemoryBudget(3 * ((sizeof(FileEntry) + kAlign - 1) / kAlign * kAlign));
  Then([this] {
    int shown = 0;
    for (int k = 0; k < 32; ++k) shown += Cell(k) != std::string(14, ' ');
    EXPECT_EQ(shown, 3) << Screen();
  });
  Esc();
  EXPECT_EQ(PickFile("*.TQL"), "");
}

}  // namespace

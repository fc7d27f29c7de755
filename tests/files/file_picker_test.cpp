/*
 * Tests the file picker through a scripted headless screen: files are created in a temporary
 * directory, keys are queued, checks queued with Then read the page while the picker waits, and
 * PickFile or PickPlanFile returns the chosen name. The picker draws a 4-by-8 grid of names in a
 * framed window, with scroll marks at two corners. The plan picker lists `.TQL` names first and
 * household plan files after them, and shows the highlighted long name on the frame's bottom edge.
 * Other tests here cover memory release and running out of memory.
 */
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
#include "platform/machines/memory.h"
#include "tui/screen.h"

namespace {

// The characters the picker draws as its up and down scroll marks.
constexpr char kUpArrow = '\x18', kDownArrow = '\x19';

// Screen helpers that find grid cells, their colours and the scroll marks by fixed screen
// positions. The fixture's directory holds the files each test makes.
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
  // The colour of a cell's first character. The cell position follows Cell: place 5 is column 12 +
  // 14 = 26, row 9 + 1 = 10.
  uint8_t CellAttr(int k) const { return Attr(12 + 14 * (k % 4), 9 + k / 4); }
  // Grid places drawn in the highlight colour.
  std::vector<int> HighlightedPlaces() const {
    std::vector<int> places;
    for (int k = 0; k < 32; ++k) {
      // Colour(15, 4) is the highlight colour the tests expect on the chosen entry, so this finds
      // every highlighted place. A correct page yields exactly one.
      if (CellAttr(k) == Colour(15, 4)) places.push_back(k);
    }
    return places;
  }
  // A missing mark is a blank in the frame's colour. A shown mark is drawn in the plain entry
  // colour.
  void ExpectMarks(bool up, bool down) {
    EXPECT_EQ(TextAt(9, 8, 1)[0], up ? kUpArrow : ' ');
    EXPECT_EQ(Attr(9, 8), up ? Colour(0, 7) : Colour(14, 7));
    EXPECT_EQ(TextAt(70, 17, 1)[0], down ? kDownArrow : ' ');
    EXPECT_EQ(Attr(70, 17), down ? Colour(0, 7) : Colour(14, 7));
  }

  TemporaryDirectory directory_;
};

TEST_F(FilePickerTest, ListsMatchingShortNamesSortedAndReturnsTheRealName) {
  // Only A.TQL, a1.tql, AB.TQL and B.TQL are expected in the grid. The hidden name, the other
  // extensions, the long name, the name with two dots, the name with a blank and the directory
  // created next must all be left out.
  MakeFiles({"B.TQL", "AB.TQL", "a1.tql", "A.TQL", ".HIDDEN.TQL", "NOTES.TXT", "LONGNAME1.TQL",
             "TWO.DOTS.TQL", "WITH BLANK.TQL", "A.TQLX"});
  std::filesystem::create_directory("FOLDER.TQL");
  // Paints a known pattern on row 12 before the picker opens, so that the row can be compared
  // after the window closes.
  tui::WriteAt(1, 12, 2, 0, std::string(80, '#'));
  const std::string before = Row(12);
  Then([this] {
    EXPECT_EQ(Cell(0), " A.TQL        ") << Screen();
    // The list is sorted, and names are shown in capitals even when the file on disk is lower
    // case.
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
  // The name comes back in its on-disk case, padded with blanks to 13 characters: "a1.tql" plus 7
  // blanks.
  EXPECT_EQ(PickFile("*.TQL"), "a1.tql       ");
  EXPECT_EQ(Row(12), before) << "the window restores the screen";
  // Every scripted key must have been used by the picker.
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(FilePickerTest, NoFilesFoundWaitsForEscOnly) {
  MakeFiles({"PLAN.TXT"});
  Then([this] {
    EXPECT_EQ(TextAt(22, 12, 37), " No files found.  Press <Escape> key ") << Screen();
    EXPECT_EQ(Attr(22, 12), Colour(4, 7));
  });
  // Enter, a typed letter and an arrow key all leave the message up. Only Esc ends the wait.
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
  // A failed directory scan gives the same screen as a folder with no matching files.
  machine.FailFileCall(platform::FileCall::kScan, platform::kIoAccessDenied);
  Then([this] {
    EXPECT_EQ(TextAt(22, 12, 37), " No files found.  Press <Escape> key ") << Screen();
  });
  Esc();
  EXPECT_EQ(PickFile("*.TQL"), "");
}

TEST_F(FilePickerTest, EscReturnsNothingAndOneFileStaysPut) {
  MakeFiles({"ONLY.TQL"});
  // With one entry, every movement key leaves the highlight on place 0.
  for (uint8_t scan : {keys::kLeft, keys::kRight, keys::kUp, keys::kDown, keys::kPgUp,
                       keys::kPgDn}) {
    Press(scan);
  }
  Then([this] {
    EXPECT_EQ(HighlightedPlaces(), std::vector<int>{0}) << Screen();
    ExpectMarks(false, false);
  });
  // A letter key neither picks the entry nor ends the picker.
  Type("q");
  Esc();
  EXPECT_EQ(PickFile("*.TQL"), "");
}

TEST_F(FilePickerTest, ScrollingShowsTheMarksAndKeepsTheHighlightInPlace) {
  // 33 entries, one more than a page holds, so the first page shows the down mark only.
  MakeNumberedFiles(33);
  Then([this] {
    EXPECT_EQ(Cell(31), " F031.TQL     ") << Screen();
    ExpectMarks(false, true);
  });
  // Each Down moves one row of 4, so seven of them go from 0 to 28. Right then reaches 29.
  for (int i = 0; i < 7; ++i) Press(keys::kDown);
  Press(keys::kRight);  // position 29, bottom row
  // 29 + 4 = 33, and no entry has that position, so the page scrolls one row. F029 then sits at
  // place 29 - 4 = 25, and F032 at place 28.
  Press(keys::kDown);   // no entry below: the page scrolls, the highlight stays on 29
  Then([this] {
    EXPECT_EQ(Cell(0), " F004.TQL     ") << Screen();
    EXPECT_EQ(Cell(28), " F032.TQL     ");
    EXPECT_EQ(Cell(29), std::string(14, ' '));
    EXPECT_EQ(HighlightedPlaces(), std::vector<int>{25});
    EXPECT_EQ(Cell(25), " F029.TQL     ");
    ExpectMarks(true, false);
  });
  // No whole page lies before this one, so PgUp goes back to the top of the highlight's column:
  // entry 1, place 1.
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
  // Taken after the files are made, so the comparison after an Esc shows that every entry the
  // picker allocated was released.
  const std::size_t free_before = platform::LargestFreeBlock();
  Esc();
  PickFile("*.TQL");
  EXPECT_EQ(platform::LargestFreeBlock(), free_before);

  // Room for three entries only: the three found first are offered.
  constexpr std::size_t kAlign = alignof(std::max_align_t);
  // Each entry's size is rounded up to the alignment before multiplying. For example, a 40-byte
  // entry with 16-byte alignment takes 48 bytes, giving a budget of 144 bytes.
  platform::SetMemoryBudget(3 * ((sizeof(FileEntry) + kAlign - 1) / kAlign * kAlign));
  Then([this] {
    int shown = 0;
    for (int k = 0; k < 32; ++k) shown += Cell(k) != std::string(14, ' ');
    EXPECT_EQ(shown, 3) << Screen();
  });
  Esc();
  EXPECT_EQ(PickFile("*.TQL"), "");
}

// The plan picker: `.TQL` files as PickFile shows them, household plan files after them.
class PlanPickerTest : public FilePickerTest {
 protected:
  std::string Page() {
    // Copies the raw video page, characters and colours together, so two runs can be compared byte
    // for byte.
    return std::string(reinterpret_cast<const char*>(machine.Page()), platform::kPageBytes);
  }
  // The bottom edge of the frame, between its corners.
  std::string Edge() const { return TextAt(11, 17, 58); }
  // The row of the bottom edge, characters and colours, corners and scroll mark included.
  std::string EdgeRow() const {
    std::string row;
    // Columns 9 to 70 give 62 cells, each stored as its character followed by its colour byte.
    for (int column = 9; column <= 70; ++column) {
      row += TextAt(column, 17, 1);
      row += static_cast<char>(Attr(column, 17));
    }
    return row;
  }
};

// The bottom edge with no name on it: 58 copies of the edge character.
const std::string kPlainEdge(58, '\xC4');

// Where no household plan file is listed, every screen of the plan picker, key by key, is the
// screen of the `.TQL` picker, and the two give the same file.
TEST_F(PlanPickerTest, WithoutHouseholdPlansItIsTheTqlPicker) {
  // Twelve keys that move, scroll and page back over the list. The same walk is replayed on both
  // pickers.
  const std::vector<uint8_t> walk = {keys::kRight, keys::kDown,  keys::kDown, keys::kPgDn,
                                     keys::kDown,  keys::kRight, keys::kPgUp, keys::kUp,
                                     keys::kLeft,  keys::kPgDn,  keys::kPgDn, keys::kLeft};
  const struct {
    const char* folder;
    std::vector<std::string> files;
    int numbered;
    bool monochrome;
    uint8_t last_key;
  } cases[] = {
      {"no plan files, not one household plan that can be listed",
       {"NOTES.TXT", ".hidden.toml", "plan.toml.bak", "toml"}, 0, false, keys::kEsc},
      {"one file", {"ONLY.TQL"}, 0, false, keys::kEnter},
      {"names of every kind", {"B.TQL", "AB.TQL", "a1.tql", "A.TQL", "LONGNAME1.TQL",
                               "TWO.DOTS.TQL", ".x.toml", "A.TQLX"}, 0, false, keys::kEnter},
      {"33 files", {}, 33, false, keys::kEnter},
      {"70 files on a monochrome screen", {}, 70, true, keys::kEsc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    TemporaryDirectory folder;
    MakeFiles(c.files);
    MakeNumberedFiles(c.numbered);
    // A directory whose name ends in `.toml` must not be listed by the plan picker.
    std::filesystem::create_directory("folder.toml");
    machine.SetVideoMode(c.monochrome ? platform::kMonochromeMode : platform::kColourMode);
    // Slot 0 collects the PickFile screens and slot 1 the PickPlanFile screens. Both scripts are
    // queued before either picker runs.
    std::vector<std::string> screens[2];
    // The two share their drawing, so the `.TQL` picker's own frame is checked as well.
    const auto take = [&](std::vector<std::string>& screen) {
      screen.push_back(Page());
      EXPECT_EQ(Edge(), kPlainEdge) << Screen();
    };
    for (std::vector<std::string>& screen : screens) {
      Then([&] { take(screen); });
      for (uint8_t scan : walk) {
        Press(scan);
        Then([&] { take(screen); });
      }
      // Ends each script with Esc or Enter, so each run takes 1 + 12 screens before this key and
      // one more after its picker returns.
      machine.Key(platform::KeyOfCharacter(c.last_key));
    }
    // This call uses up the first script.
    std::string chosen = PickFile("*.TQL");
    screens[0].push_back(Page());
    // Drops the blank padding. After Esc the name is empty, find gives npos, and the result stays
    // "".
    chosen = chosen.substr(0, chosen.find(' '));
    // The plan picker returns its name without padding, so it must equal the trimmed PickFile
    // name.
    EXPECT_EQ(PickPlanFile(), chosen);
    screens[1].push_back(Page());
    ASSERT_EQ(screens[0].size(), screens[1].size());
    for (std::size_t step = 0; step < screens[0].size(); ++step) {
      // Every screen must match, byte for byte, at the same step of the key walk.
      EXPECT_TRUE(screens[0][step] == screens[1][step]) << "after key " << step << Screen();
    }
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(PlanPickerTest, HouseholdPlansFollowTheTqlNamesAndAreChosenByTheirNames) {
  // Names ending in `.toml` keep their on-disk case in the grid. They are sorted after the `.TQL`
  // names and without regard to case, since in plain byte order "Zed" would come before "apple".
  MakeFiles({"Zed.toml", "b.tql", "apple.toml", "A.TQL", "NOTES.TXT"});
  Then([this] {
    EXPECT_EQ(Cell(0), " A.TQL        ") << Screen();
    EXPECT_EQ(Cell(1), " B.TQL        ");
    EXPECT_EQ(Cell(2), " apple.toml   ");
    EXPECT_EQ(Cell(3), " Zed.toml     ");
    EXPECT_EQ(Cell(4), std::string(14, ' '));
    EXPECT_EQ(CellAttr(0), Colour(15, 4));
    EXPECT_EQ(CellAttr(3), Colour(0, 7));
    ExpectMarks(false, false);
  });
  for (int i = 0; i < 3; ++i) Press(keys::kRight);
  Then([this] {
    EXPECT_EQ(HighlightedPlaces(), std::vector<int>{3}) << Screen();
    EXPECT_EQ(Edge(), kPlainEdge) << "a name its cell holds whole is not repeated";
  });
  Enter();
  // A household plan name comes back exactly as on disk, with no padding.
  EXPECT_EQ(PickPlanFile(), "Zed.toml") << "as on disk, no blanks after it";
}

TEST_F(PlanPickerTest, EscChoosesNothingAndRestoresTheScreen) {
  MakeFiles({"A.TQL", "household-plan.toml"});
  // Paints row 17, the row of the frame's bottom edge, so the check after Esc also covers the
  // edge.
  tui::WriteAt(1, 17, 2, 0, std::string(80, '#'));
  const std::string before = Row(17);
  Press(keys::kRight);
  Then([this] { EXPECT_EQ(HighlightedPlaces(), std::vector<int>{1}) << Screen(); });
  Esc();
  EXPECT_EQ(PickPlanFile(), "");
  EXPECT_EQ(Row(17), before) << "the frame's edge, name and all, is gone";
  EXPECT_TRUE(machine.ScriptDone());
}

// Names that differ only past their cells' width look alike in the grid: the highlighted one
// stands whole on the frame's bottom edge, and the edge comes back when the highlight leaves.
TEST_F(PlanPickerTest, ALongNameIsCutWithTheMarkAndShownWholeOnTheFrame) {
  const std::string very_long = "a-household-plan-whose-name-goes-on-and-on-past-the-frame.toml";
  // Each video mode gets its own folder, so the layout and colours are checked in both.
  for (const uint8_t mode : {platform::kColourMode, platform::kMonochromeMode}) {
    SCOPED_TRACE(int{mode});
    TemporaryDirectory folder;
    MakeFiles({"A.TQL", "household-2023.toml", "household-2024.toml", very_long});
    machine.SetVideoMode(mode);
    std::string plain_row;
    Then([&] {
      // A cell shows a leading blank, the first 12 characters and the mark, making 14 columns. The
      // long name sorts second because 'a' comes before 'h'.
      EXPECT_EQ(Cell(1), " a-household-\xAF") << Screen();
      EXPECT_EQ(Cell(2), " household-20\xAF");
      EXPECT_EQ(Cell(3), " household-20\xAF");
      EXPECT_EQ(Edge(), kPlainEdge);
      plain_row = EdgeRow();
    });
    Press(keys::kRight);
    Then([&] {
      // A name too long for the edge fills it as: edge character, blank, 53 characters, mark,
      // blank, edge character, which is 58 columns in all.
      EXPECT_EQ(Edge(), "\xC4 " + very_long.substr(0, 53) + "\xAF \xC4") << Screen();
      EXPECT_EQ(Attr(12, 17), Colour(0, 7));
    });
    Press(keys::kRight);
    Then([&] {
      // The 21-character " household-2023.toml " is centred in 58 columns: (58 - 21) / 2 = 18 edge
      // characters before it and 19 after it.
      EXPECT_EQ(Edge(), std::string(18, '\xC4') + " household-2023.toml " +
                            std::string(19, '\xC4'))
          << Screen();
      // The name starts at column 11 + 18 = 29.
      EXPECT_EQ(Attr(29, 17), Colour(0, 7));
      EXPECT_EQ(Attr(28, 17), Attr(11, 17)) << "the edge itself keeps the frame's colour";
    });
    Press(keys::kRight);
    Then([&] { EXPECT_NE(Edge().find(" household-2024.toml "), std::string::npos) << Screen(); });
    // Back on A.TQL, which fits its cell, the edge must be redrawn exactly as it first was,
    // characters and colours.
    for (int i = 0; i < 3; ++i) Press(keys::kLeft);
    Then([&] { EXPECT_EQ(EdgeRow(), plain_row) << "the edge as it was drawn" << Screen(); });
    for (int i = 0; i < 3; ++i) Press(keys::kRight);
    Enter();
    EXPECT_EQ(PickPlanFile(), "household-2024.toml");
  }
}

TEST_F(PlanPickerTest, NamesThatAreNotPlainTextAreShownSafelyAndReturnedAsOnDisk) {
  // Control bytes in names: an escape sequence and a newline.
  MakeFiles({"\x1B[2J.toml", "new\nline.toml"});
  Then([this] {
    // Each control byte is shown as '?'. "new?line.toml" has 13 characters, so it fills its cell
    // whole and needs no mark.
    EXPECT_EQ(Cell(0), " ?[2J.toml    ") << Screen();
    EXPECT_EQ(Cell(1), " new?line.toml");
  });
  Press(keys::kRight);
  Enter();
  EXPECT_EQ(PickPlanFile(), "new\nline.toml");
}

TEST_F(PlanPickerTest, HundredsOfPlanFilesScrollToTheLastHouseholdPlan) {
  // 200 `.TQL` files plus 200 household plan files gives 400 entries.
  MakeNumberedFiles(200);
  for (int i = 0; i < 200; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "plan-%03d-household.toml", i);
    TemporaryDirectory::WriteBytes(name, {});
  }
  const std::size_t free_before = platform::LargestFreeBlock();
  for (int i = 0; i < 20; ++i) Press(keys::kPgDn);
  // Place 0 is entry 384, which is plan 384 - 200 = 184. Place 15 is entry 399, which is plan 199.
  // Place 12 is entry 396, which is plan 196.
  Then([this] {
    // 400 entries: the last page starts at 384; PgDn kept the first column, ending on 396.
    EXPECT_EQ(Cell(0), " plan-184-hou\xAF") << Screen();
    EXPECT_EQ(Cell(15), " plan-199-hou\xAF");
    EXPECT_EQ(HighlightedPlaces(), std::vector<int>{12});
    EXPECT_NE(Edge().find(" plan-196-household.toml "), std::string::npos);
    ExpectMarks(true, false);
  });
  // Three Rights move from entry 396 to entry 399, the last household plan.
  for (int i = 0; i < 3; ++i) Press(keys::kRight);
  Enter();
  EXPECT_EQ(PickPlanFile(), "plan-199-household.toml");
  EXPECT_EQ(platform::LargestFreeBlock(), free_before) << "every entry released";
}

}  // namespace

/*
 * Checks how plan files are listed: ScanPlanFiles reads the fixture's temporary directory into a
 * FileList, a doubly linked chain of FileEntry nodes. 8.3 .TQL names come first, then household
 * .toml plans in name order. Entries can also be added one at a time with InsertEntry and
 * InsertHouseholdEntry. The helpers walk the chain from first through next and collect either the
 * byte-exact name on disk or the fixed-width display text. ExpectWellFormed checks the back links,
 * the last pointer and the highlight. The memory tests cap allocation with
 * platform::SetMemoryBudget before scanning.
 */
#include "files/file_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_name_rules.h"
#include "files/temp_directory.h"
#include "platform/machines/memory.h"
#include "support/headless_test.h"

namespace {

class PlanFileListTest : public HeadlessTest {
 protected:
  // Files are written empty because only their names matter to the scan.
  static void MakeFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) TemporaryDirectory::WriteBytes(name, {});
  }
  static std::vector<std::string> NamesOnDisk(const FileList& list) {
    std::vector<std::string> names;
    for (const FileEntry* e = list.first; e != nullptr; e = e->next) {
      names.emplace_back(NameOnDisk(*e));
    }
    return names;
  }
  static std::vector<std::string> Texts(const FileList& list) {
    std::vector<std::string> texts;
    for (const FileEntry* e = list.first; e != nullptr; e = e->next) {
      // The text buffer is read at its full fixed width, so trailing spaces and substituted bytes
      // are compared too. The expected texts below are 14 characters each, the leading space
      // included.
      texts.emplace_back(e->text, kEntryTextLength);
    }
    return texts;
  }
  // The links agree both ways and exactly the first entry is highlighted.
  static void ExpectWellFormed(const FileList& list) {
    const FileEntry* previous = nullptr;
    for (const FileEntry* e = list.first; e != nullptr; previous = e, e = e->next) {
      EXPECT_EQ(e->previous, previous);
      EXPECT_EQ(e->highlighted, e == list.first ? 1 : 0) << NameOnDisk(*e);
    }
    // After the loop, previous holds the final node, or nullptr for an empty list, so last must
    // equal it.
    EXPECT_EQ(list.last, previous);
  }
  static std::size_t Aligned(std::size_t bytes) {
    constexpr std::size_t kAlign = alignof(std::max_align_t);
    // Rounds up to a whole number of alignment units: with an alignment of 16, 40 bytes become (40
    // + 15) / 16 * 16 = 48.
    return (bytes + kAlign - 1) / kAlign * kAlign;
  }

  TemporaryDirectory directory_;
};

TEST_F(PlanFileListTest, TqlNamesComeFirstThenHouseholdPlansInNameOrder) {
  // Left out: .hidden.toml, toml and notes.toml.bak are not household names, NOTES.TXT has neither
  // extension, and LONGNAME1.TQL has a nine-character base, too long for 8.3. Sorting ignores
  // case, so A.TQL precedes a1.tql. Budget comes before budget.
  MakeFiles({"zeta.toml", "B.TQL", "Budget.toml", "a1.tql", "CAR.TOML", "apple.toml",
             "budget.toml", "A.TQL", ".hidden.toml", "notes.toml.bak", "LONGNAME1.TQL",
             "toml", "NOTES.TXT"});
  // A directory whose name ends in .toml must not be listed.
  std::filesystem::create_directory("folder.toml");
  const FileList list = ScanPlanFiles();
  EXPECT_EQ(NamesOnDisk(list),
            (std::vector<std::string>{"A.TQL", "a1.tql", "B.TQL", "apple.toml", "Budget.toml",
                                      "budget.toml", "CAR.TOML", "zeta.toml"}));
  // a1.tql is kept lower-case on disk but is shown upper-cased.
  EXPECT_EQ(Texts(list), (std::vector<std::string>{
                             " A.TQL        ", " A1.TQL       ", " B.TQL        ",
                             " apple.toml   ", " Budget.toml  ", " budget.toml  ",
                             " CAR.TOML     ", " zeta.toml    "}))
      << "8.3 names upper-cased as before, household plan names in their own case";
  ExpectWellFormed(list);
}

TEST_F(PlanFileListTest, HouseholdPlansAloneStartTheListHighlighted) {
  MakeFiles({"b.toml", "a.toml"});
  const FileList list = ScanPlanFiles();
  // With no .TQL files, the first household plan takes the highlight.
  EXPECT_EQ(NamesOnDisk(list), (std::vector<std::string>{"a.toml", "b.toml"}));
  ExpectWellFormed(list);
}

// Whatever order the names arrive in, an 8.3 entry never lands among the household plans.
TEST_F(PlanFileListTest, EntriesKeepTheirPlacesInEitherOrderOfInsertion) {
  FileList list;
  ASSERT_TRUE(InsertHouseholdEntry(list, "z.toml"));
  ASSERT_TRUE(InsertHouseholdEntry(list, "1.toml"));
  ASSERT_TRUE(InsertEntry(list, "B.TQL"));
  ASSERT_TRUE(InsertHouseholdEntry(list, "a.toml"));
  ASSERT_TRUE(InsertEntry(list, "Z.TQL"));
  ASSERT_TRUE(InsertEntry(list, "A.TQL"));
  // "1.toml" sorts before "a.toml" because the digit precedes the letters.
  EXPECT_EQ(NamesOnDisk(list), (std::vector<std::string>{"A.TQL", "B.TQL", "Z.TQL", "1.toml",
                                                         "a.toml", "z.toml"}));
}

TEST_F(PlanFileListTest, AHouseholdPlanNameIsShownAsThePageShowsIt) {
  // A 255-character name.
  const std::string longest = std::string(250, 'n') + ".toml";
  const struct {
    std::string name, text;
  } cases[] = {
      {"abcdefgh.toml", " abcdefgh.toml"},          // 13 characters: whole
      {"household.toml", " household.to\xAF"},      // one too many: cut with the mark
      {"caf\xC3\xA9.toml", " caf\x82.toml    "},   // UTF-8 as the page's character
      {"\xE2\x82\xACuro.toml", " ?uro.toml    "},  // a character the page lacks
      {"\x1B[2J.toml", " ?[2J.toml    "},           // a control character is never sent
      {"new\nline.toml", " new?line.toml"},
      {"bad\xFF.toml", " bad?.toml    "},           // not UTF-8
      {longest, " nnnnnnnnnnnn\xAF"},
  };
  // The text is a space followed by 13 characters; a longer name keeps 12 of them and then the
  // mark.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    platform::Release(0);
    FileList list;
    ASSERT_TRUE(InsertHouseholdEntry(list, c.name));
    EXPECT_EQ(std::string(list.first->text, kEntryTextLength), c.text);
    // The '?' substitutions affect only the display text, never the stored name.
    EXPECT_EQ(NameOnDisk(*list.first), c.name) << "the name on disk, byte for byte";
  }
}

TEST_F(PlanFileListTest, OddNamesOnDiskAreListedAndKeptWhole) {
  const std::string longest = std::string(250, 'n') + ".toml";
  // Names that the screen cannot show are still scanned and returned with their exact bytes.
  MakeFiles({"\x1B[2J.toml", "bad\xFF.toml", longest});
  EXPECT_EQ(NamesOnDisk(ScanPlanFiles()),
            (std::vector<std::string>{"\x1B[2J.toml", "bad\xFF.toml", longest}));
}

TEST_F(PlanFileListTest, ExhaustedMemoryOffersTheEntriesFoundSoFar) {
  MakeFiles({"A.TQL", "B.TQL", "a.toml", "b.toml"});
  // Two 8.3 entries and one household entry of six characters, no more.
  platform::SetMemoryBudget(2 * Aligned(sizeof(FileEntry)) + Aligned(sizeof(FileEntry) + 6));
  const FileList list = ScanPlanFiles();
  const std::vector<std::string> names = NamesOnDisk(list);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "A.TQL");
  EXPECT_EQ(names[1], "B.TQL");
  // Which household plan gets the last slot depends on the order in which the directory yields
  // them.
  EXPECT_TRUE(names[2] == "a.toml" || names[2] == "b.toml") << names[2];
  ExpectWellFormed(list);

  // Room for a single node only.
  platform::SetMemoryBudget(Aligned(sizeof(FileEntry)));
  EXPECT_EQ(NamesOnDisk(ScanPlanFiles()).size(), 1u) << "the scan stops at the first refusal";
}

TEST(HouseholdPlanNameTest, EndsInTomlInAnyCase) {
  const struct {
    const char* name;
    bool household;
  } cases[] = {
      {"budget.toml", true}, {"BUDGET.TOML", true}, {"b.Toml", true},
      {"my plan 2024.toml", true}, {".toml", false}, {"toml", false},
      {"budget.toml.bak", false}, {"budget.tml", false}, {"BUDGET.TQL", false}, {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsHouseholdPlanName(c.name), c.household) << c.name;
  }
}

}  // namespace

/*
 * Exercises two platform services: case-insensitive name matching with "*" and "?" wildcards, and
 * working memory handed out within a settable budget and given back all at once by releasing a
 * mark.
 */
#include <gtest/gtest.h>

#include "platform/machines/memory.h"
#include "platform/platform.h"

namespace {

TEST(PatternTest, WildcardsAndCase) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.TQL", "BUDGET.TQL", true},  {"*.TQL", "budget.tql", true},
      {"*.TQL", "budget.tqlx", false}, {"*.TQL", "BUDGET.TQ", false},
      {"*.TQL", ".TQL", true},         {"?.TQL", "A.TQL", true},
      {"?.TQL", "AB.TQL", false},      {"*", "", true},
      {"A*B*C", "AxxBxxC", true},      {"A*B*C", "AxxBxxD", false},
  };
  // As the cases show, "*" may match nothing (".TQL", ""), while "?" takes exactly one character.
  for (const auto& c : cases) {
    EXPECT_EQ(platform::MatchesPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST(WorkingMemoryTest, MarkReleaseAndBudget) {
  platform::SetMemoryBudget(1024);
  EXPECT_EQ(platform::LargestFreeBlock(), 1024u);
  const platform::MemoryMark mark = platform::Mark();
  void* first = platform::Allocate(100);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % alignof(std::max_align_t), 0u);
  EXPECT_LT(platform::LargestFreeBlock(), 1024u - 99);
  EXPECT_EQ(platform::Allocate(2000), nullptr) << "a block larger than what is left is refused";
  // This loop uses up the budget so the test can check that what is left is smaller than one more
  // block.
  while (platform::Allocate(64) != nullptr) {
  }
  EXPECT_LT(platform::LargestFreeBlock(), 64u);
  platform::Release(mark);
  EXPECT_EQ(platform::LargestFreeBlock(), 1024u);
  // The default budget is restored so later tests are not held to 1024 bytes.
  platform::SetMemoryBudget(platform::kDefaultMemoryBudget);
}

}  // namespace

// Checks over the words of every topic: every line fits its page, every mark is found, the
// key pages keep their two columns.
#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Pages whose lines are worded freely must stay within 65 characters; the quoted key tables
// may use the page's 66th column.
constexpr std::size_t kWordedLineLimit = 65;
constexpr std::size_t kPageWidth = 66;

bool IsWorded(const HelpTopicText& topic, const HelpPageText* page) {
  static const std::set<HelpTopic> kWordedFirstPages = {
      HelpTopic::kOverview,         HelpTopic::kStartMonth,
      HelpTopic::kDebtLiquidationPlan, HelpTopic::kPledgeMoney,
      HelpTopic::kCreditorName,     HelpTopic::kAnnualPercentageRate,
      HelpTopic::kStartingBalance,  HelpTopic::kMinimumMonthlyPayment,
      HelpTopic::kSaveFileName,     HelpTopic::kPayoffStrategy,
  };
  return page == topic.page && kWordedFirstPages.count(topic.topic) > 0;
}

TEST(HelpPagesTest, EveryLineFitsAndEveryMarkIsFound) {
  std::set<HelpTopic> topics;
  for (const HelpTopicText& topic : AllTopicTexts()) {
    SCOPED_TRACE(std::string(topic.title));
    topics.insert(topic.topic);
    EXPECT_EQ(TopicText(topic.topic).title, topic.title);
    for (const HelpPageText* page : {topic.page, topic.key_page}) {
      if (page == nullptr) continue;
      const std::size_t limit = IsWorded(topic, page) ? kWordedLineLimit : kPageWidth;
      int previous = -1;
      for (const HelpLine& line : *page) {
        SCOPED_TRACE(line.number);
        EXPECT_GT(line.number, previous) << "lines in order, each once";
        EXPECT_LE(line.number, 16);
        previous = line.number;
        EXPECT_LE(line.text.size(), limit) << line.text;
        EXPECT_EQ(MarkSpans(line).size(), line.marks.size()) << line.text;
      }
    }
  }
  EXPECT_EQ(topics.size(), 18u) << "every topic has its words";
}

TEST(HelpPagesTest, MarksAreFoundLeftToRightAfterEachOther) {
  const HelpLine twice{3, "<Enter>.  <Enter> accepts", {"<Enter>", "<Enter>"}};
  const std::vector<MarkSpan> spans = MarkSpans(twice);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].offset, 0u);
  EXPECT_EQ(spans[1].offset, 10u);
  EXPECT_EQ(spans[1].length, 7u);

  const HelpLine out_of_order{1, "<F2> then <F1>", {"<F1>", "<F2>"}};
  EXPECT_EQ(MarkSpans(out_of_order).size(), 1u) << "a mark is looked for after the one before";
}

// The two key pages set their key names in two columns: page columns 8 and 40.
TEST(HelpPagesTest, KeyPagesKeepTheirTwoColumns) {
  for (HelpTopic topic : {HelpTopic::kCreditorName, HelpTopic::kPledgeMoney}) {
    for (const HelpLine& line : *TopicText(topic).key_page) {
      if (line.marks.size() != 2) continue;
      SCOPED_TRACE(line.text);
      const std::vector<MarkSpan> spans = MarkSpans(line);
      ASSERT_EQ(spans.size(), 2u);
      EXPECT_EQ(spans[0].offset, 0u);
      EXPECT_EQ(spans[1].offset, 32u);
    }
  }
}

}  // namespace

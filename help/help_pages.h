// The words of the help topics: for each topic its window title and one or two pages of
// numbered lines, each line with the texts on it that are shown in the highlight colours.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "help/help_topic.h"

// A page has 17 lines, 0 to 16; line k is shown on row 5 + k from column 8.
constexpr int kHelpPageLines = 17;
constexpr int kHelpFirstRow = 5;
constexpr int kHelpLeftColumn = 8;
// Lines are shown blank-padded to this width, so every listed line covers the same cells in
// the text colour; a few lines are one character wider.
constexpr std::size_t kHelpLineWidth = 65;

struct HelpLine {
  int number;
  std::string_view text;
  // Highlighted texts, left to right; each is looked for after the end of the one before, so a
  // text that appears twice on a line is listed twice.
  std::vector<std::string_view> marks;
};

// A page lists the lines it shows; a line number it does not list stays empty and shows
// nothing.
using HelpPageText = std::vector<HelpLine>;

struct HelpTopicText {
  HelpTopic topic;
  std::string_view title;
  const HelpPageText* page;
  // The second page, which PgDn shows: a field's editing keys, or what the report viewer's
  // figures mean; null for one-page topics.
  const HelpPageText* key_page;
};

const HelpTopicText& TopicText(HelpTopic topic);
const std::vector<HelpTopicText>& AllTopicTexts();

// Where a line's marks lie: offsets into the line's text. A mark that is not found is left out.
struct MarkSpan {
  std::size_t offset, length;
};
std::vector<MarkSpan> MarkSpans(const HelpLine& line);

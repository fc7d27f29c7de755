// The file is cut into its parts: the part above the first table (the settings), each table
// with its own lines, and the lines between tables, which stay where they are. toml++ says where
// every key and value stands; the plan the file reads as says which of them differ from `plan`.
#include "files/toml_plan_rewrite.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "files/toml_library.h"
#include "files/toml_plan_file.h"
#include "files/toml_plan_lines.h"
#include "platform/text/utf8.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes of the file and what takes their place; an insertion when begin == end.
struct Edit {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string text;
};

using Edits = std::vector<Edit>;

// The bytes of `text` from `begin` to `end` with `edits`, all within them and none over another,
// made. Insertions at one place keep the order they were made in.
std::string Edited(std::string_view text, std::size_t begin, std::size_t end, Edits edits) {
  std::stable_sort(edits.begin(), edits.end(),
                   [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  std::string edited;
  for (const Edit& edit : edits) {
    edited.append(text.substr(begin, edit.begin - begin));
    edited += edit.text;
    begin = edit.end;
  }
  edited.append(text.substr(begin, end - begin));
  return edited;
}

bool BlankText(std::string_view line) { return line.find_first_not_of(" \t\r\n") == line.npos; }

// Whether the last line of `text`, which ends in a line break, holds blanks only; never the
// first line.
bool EndsInBlankLine(std::string_view text) {
  const std::size_t start = text.rfind('\n', text.size() - 2);
  return start != text.npos && BlankText(text.substr(start + 1));
}

void DropBlankLinesAtEnd(std::string& text) {
  while (EndsInBlankLine(text)) text.resize(text.rfind('\n', text.size() - 2) + 1);
}

std::string_view LineEndingOf(std::string_view text) {
  const std::string_view first_line = text.substr(0, text.find('\n'));
  return !first_line.empty() && first_line.back() == '\r' ? "\r\n" : "\n";
}

bool SameLines(const TomlKeyLines& a, const TomlKeyLines& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const TomlKeyLine& x, const TomlKeyLine& y) {
                      return std::strcmp(x.key, y.key) == 0 && x.value == y.value;
                    });
}

const TomlKeyLine* LineOf(const TomlKeyLines& lines, const char* key) {
  const auto found = std::find_if(lines.begin(), lines.end(), [key](const TomlKeyLine& line) {
    return std::strcmp(line.key, key) == 0;
  });
  return found == lines.end() ? nullptr : &*found;
}

// The lines of a text that ends in a line break, numbered from 1 as toml++ numbers them, and
// which of them are comments or blanks: not the lines of a key, whose value may run over
// several lines that look like either.
class FileLines {
 public:
  explicit FileLines(std::string_view text) : text_(text) {
    for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1) {
      starts_.push_back(start);
    }
    holds_toml_.assign(starts_.size(), false);
  }

  std::size_t Start(int line) const { return starts_[line - 1]; }
  // The first byte after the line's line break.
  std::size_t Next(int line) const { return Beyond(line + 1) ? text_.size() : starts_[line]; }

  // The byte at a toml++ position, whose column counts characters (and not a byte order mark).
  std::size_t Offset(const toml::source_position& at) const {
    const int line = static_cast<int>(at.line);
    std::string_view rest = Text(line);
    if (line == 1 && rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      rest.remove_prefix(kByteOrderMark.size());
    }
    for (uint32_t column = 1; column < at.column && !rest.empty(); ++column) {
      rest.remove_prefix(std::max<std::size_t>(platform::DecodeUtf8(rest).length, 1));
    }
    return static_cast<std::size_t>(rest.data() - text_.data());
  }

  void MarkToml(int first, int last) {
    std::fill(holds_toml_.begin() + first - 1, holds_toml_.begin() + last, true);
  }

  // A line past the last is no comment, and blank: the file's end.
  bool Comment(int line) const {
    if (Beyond(line) || holds_toml_[line - 1]) return false;
    const std::string_view text = Text(line);
    const std::size_t first = text.find_first_not_of(" \t");
    return first != text.npos && text[first] == '#';
  }
  bool Blank(int line) const {
    return Beyond(line) || (!holds_toml_[line - 1] && BlankText(Text(line)));
  }

 private:
  bool Beyond(int line) const { return line > static_cast<int>(starts_.size()); }
  std::string_view Text(int line) const {
    return text_.substr(Start(line), Next(line) - Start(line));
  }

  std::string_view text_;
  std::vector<std::size_t> starts_;
  std::vector<bool> holds_toml_;
};

// A [[debt]] or [[extra]] table of the file.
struct Table {
  const toml::table* keys = nullptr;
  int header_line = 0;
  int last_key_line = 0;  // where its last value ends (every table has keys)
  int first_line = 0;     // its own lines, comments above and under it included
  int last_line = 0;
};

// How the file writes its debts, or its one-time payments.
struct KindInFile {
  std::vector<int> tables;         // indexes into the file's tables, table 1 first
  std::optional<Edit> inline_cut;  // cutting the lines of an inline array, when written so
};

// What the plan's debts (or one-time payments) make of their kind's tables.
struct Placed {
  std::vector<std::string> following;  // new tables after the table `last_kept`
  int last_kept = -1;                  // -1: no table of the kind is kept
};

class PlanFileRewrite {
 public:
  // `text` ends in a line break; `root` is its TOML, `was` the plan it reads as.
  PlanFileRewrite(std::string_view text, std::string_view line_ending, const toml::table& root,
                  const DebtPlan& was);

  std::string Over(const DebtPlan& plan) const;

 private:
  void AddTables(const toml::array& array, KindInFile& kind);
  void FindOwnLines();

  // Edits that make the keys of `table`, which read as `was`, read as `now`: a value that
  // changed is replaced, a key newly needed is added at `add_at`, a key no longer written is
  // removed with its lines.
  Edits KeyEdits(const toml::table& table, const TomlKeyLines& was, const TomlKeyLines& now,
                 std::size_t add_at) const;

  // Gives each kept table of the kind the text of the item at its place in `items`' order.
  template <typename Item>
  Placed Place(const DebtPlan& plan, const std::vector<Item>& items,
               const std::vector<Item>& was_items, const KindInFile& kind, const char* name,
               TomlKeyLines (*key_lines)(const DebtPlan&, const Item&),
               std::vector<std::optional<std::string>>& texts, Edits& settings_edits) const;

  // Adds each table after a blank line.
  void AppendTables(std::string& text, const std::vector<std::string>& tables) const;

  std::string_view text_;
  std::string_view line_ending_;
  const toml::table& root_;
  const DebtPlan& was_;
  FileLines lines_;
  std::vector<Table> tables_;
  std::vector<int> file_order_;  // indexes into tables_ in the order the file lists them
  KindInFile debts_;
  KindInFile extras_;
  int last_setting_line_ = 1;
  std::size_t settings_end_ = 0;  // where the first table's own lines start
};

PlanFileRewrite::PlanFileRewrite(std::string_view text, std::string_view line_ending,
                                 const toml::table& root, const DebtPlan& was)
    : text_(text), line_ending_(line_ending), root_(root), was_(was), lines_(text) {
  for (const auto& [key, node] : root) {
    const toml::array* array = node.as_array();
    // The reader takes arrays of tables only, never empty: inline tables or [[headers]].
    if (array != nullptr && !array->front().as_table()->is_inline()) {
      AddTables(*array, key == "debt" ? debts_ : extras_);
      continue;
    }
    const int first = static_cast<int>(key.source().begin.line);
    const int last = static_cast<int>(node.source().end.line);
    lines_.MarkToml(first, last);
    last_setting_line_ = std::max(last_setting_line_, last);
    if (array != nullptr) {
      KindInFile& kind = key == "debt" ? debts_ : extras_;
      kind.inline_cut = Edit{lines_.Start(first), lines_.Next(last), ""};
    }
  }
  FindOwnLines();
}

void PlanFileRewrite::AddTables(const toml::array& array, KindInFile& kind) {
  for (const toml::node& element : array) {
    Table table;
    table.keys = element.as_table();
    table.header_line = static_cast<int>(table.keys->source().begin.line);
    for (const auto& [key, value] : *table.keys) {
      const int last = static_cast<int>(value.source().end.line);
      lines_.MarkToml(static_cast<int>(key.source().begin.line), last);
      table.last_key_line = std::max(table.last_key_line, last);
    }
    kind.tables.push_back(static_cast<int>(tables_.size()));
    tables_.push_back(table);
  }
}

void PlanFileRewrite::FindOwnLines() {
  for (int index = 0; index < static_cast<int>(tables_.size()); ++index) {
    file_order_.push_back(index);
  }
  std::sort(file_order_.begin(), file_order_.end(), [this](int a, int b) {
    return tables_[a].header_line < tables_[b].header_line;
  });
  for (std::size_t n = 0; n < file_order_.size(); ++n) {
    Table& table = tables_[file_order_[n]];
    table.first_line = table.header_line;
    while (table.first_line > 1 && lines_.Comment(table.first_line - 1)) --table.first_line;
    int under = table.last_key_line;
    while (lines_.Comment(under + 1)) ++under;
    // Comment lines running straight into the next header are that table's.
    const bool next_header = n + 1 < file_order_.size() &&
                             under + 1 == tables_[file_order_[n + 1]].header_line;
    table.last_line = next_header ? table.last_key_line : under;
  }
  settings_end_ = file_order_.empty() ? text_.size()
                                      : lines_.Start(tables_[file_order_.front()].first_line);
}

Edits PlanFileRewrite::KeyEdits(const toml::table& table, const TomlKeyLines& was,
                                const TomlKeyLines& now, std::size_t add_at) const {
  Edits edits;
  for (const TomlKeyLine& line : now) {
    const TomlKeyLine* old = LineOf(was, line.key);
    if (old != nullptr && old->value == line.value) continue;
    if (const toml::node* node = table.get(line.key)) {
      edits.push_back({lines_.Offset(node->source().begin), lines_.Offset(node->source().end),
                       line.value});
    } else {
      edits.push_back({add_at, add_at, KeyLineText(line, line_ending_)});
    }
  }
  for (const TomlKeyLine& line : was) {
    if (LineOf(now, line.key) != nullptr) continue;
    // Only a promotion or an order is written for some debts and not others, and the file
    // holds the keys of those it was read with.
    const auto entry = table.find(line.key);
    edits.push_back({lines_.Start(static_cast<int>(entry->first.source().begin.line)),
                     lines_.Next(static_cast<int>(entry->second.source().end.line)), ""});
  }
  return edits;
}

template <typename Item>
Placed PlanFileRewrite::Place(const DebtPlan& plan, const std::vector<Item>& items,
                              const std::vector<Item>& was_items, const KindInFile& kind,
                              const char* name,
                              TomlKeyLines (*key_lines)(const DebtPlan&, const Item&),
                              std::vector<std::optional<std::string>>& texts,
                              Edits& settings_edits) const {
  Placed placed;
  if (kind.inline_cut) {
    const bool same = std::equal(items.begin(), items.end(), was_items.begin(), was_items.end(),
                                 [&](const Item& now, const Item& was) {
                                   return SameLines(key_lines(plan, now), key_lines(was_, was));
                                 });
    if (same) return placed;
    settings_edits.push_back(*kind.inline_cut);
  }
  // The table each item was read from; one claimed twice is the first one's.
  std::vector<int> from(items.size(), -1);
  std::vector<bool> taken(kind.tables.size(), false);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int number = items[i].table;
    if (number >= 1 && number <= static_cast<int>(taken.size()) && !taken[number - 1]) {
      taken[number - 1] = true;
      from[i] = number - 1;
    }
  }
  std::vector<int> kept;
  for (std::size_t n = 0; n < taken.size(); ++n) {
    if (taken[n]) kept.push_back(kind.tables[n]);
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string text;
    if (from[i] < 0) {
      text = TableText(name, key_lines(plan, items[i]), line_ending_);
    } else {
      const Table& table = tables_[kind.tables[from[i]]];
      text = Edited(text_, lines_.Start(table.first_line), lines_.Next(table.last_line),
                    KeyEdits(*table.keys, key_lines(was_, was_items[from[i]]),
                             key_lines(plan, items[i]), lines_.Next(table.last_key_line)));
    }
    if (i < kept.size()) {
      texts[kept[i]] = std::move(text);
    } else {
      placed.following.push_back(std::move(text));
    }
  }
  if (!kept.empty()) placed.last_kept = kept.back();
  return placed;
}

void PlanFileRewrite::AppendTables(std::string& text,
                                   const std::vector<std::string>& tables) const {
  for (const std::string& table : tables) {
    if (!EndsInBlankLine(text)) text += line_ending_;
    text += table;
  }
}

std::string PlanFileRewrite::Over(const DebtPlan& plan) const {
  Edits settings_edits = KeyEdits(root_, SettingsKeyLines(was_), SettingsKeyLines(plan),
                                  lines_.Next(last_setting_line_));
  std::vector<std::optional<std::string>> texts(tables_.size());
  const Placed debts =
      Place(plan, plan.debts, was_.debts, debts_, "debt", DebtKeyLines, texts, settings_edits);
  const Placed extras = Place(plan, plan.extras, was_.extras, extras_, "extra", ExtraKeyLines,
                              texts, settings_edits);

  std::string text = Edited(text_, 0, settings_end_, settings_edits);
  bool debts_waiting = debts.last_kept < 0 && !debts.following.empty();
  for (std::size_t n = 0; n < file_order_.size(); ++n) {
    const int index = file_order_[n];
    const Table& table = tables_[index];
    if (!texts[index]) {
      if (lines_.Blank(table.last_line + 1)) {
        DropBlankLinesAtEnd(text);
      }
    } else {
      // New debts with no [[debt]] table left keep the writer's order: before the payments.
      if (debts_waiting) {
        AppendTables(text, debts.following);
        text += line_ending_;
        debts_waiting = false;
      }
      text += *texts[index];
      for (const Placed* kind : {&debts, &extras}) {
        if (index != kind->last_kept) continue;
        for (const std::string& following : kind->following) {
          text.append(line_ending_).append(following);
        }
      }
    }
    const std::size_t gap = lines_.Next(table.last_line);
    const std::size_t gap_end = n + 1 < file_order_.size()
                                    ? lines_.Start(tables_[file_order_[n + 1]].first_line)
                                    : text_.size();
    text.append(text_.substr(gap, gap_end - gap));
  }
  if (debts_waiting) AppendTables(text, debts.following);
  if (extras.last_kept < 0) AppendTables(text, extras.following);
  return text;
}

}  // namespace

std::string TomlPlanTextOver(std::string_view original, const DebtPlan& plan) {
  DebtPlan was;
  std::string error;
  if (!ReadTomlPlan(original, "", was, error)) return TomlPlanText(plan);
  const std::string_view line_ending = LineEndingOf(original);
  std::string text(original);
  const bool ends_open = text.back() != '\n';
  if (ends_open) text += line_ending;
  const toml::table root = toml::parse(text);
  std::string rewritten = PlanFileRewrite(text, line_ending, root, was).Over(plan);
  if (ends_open) rewritten.resize(rewritten.size() - line_ending.size());
  return rewritten;
}

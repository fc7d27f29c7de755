// A PDF read back with poppler's own tools, as a user's reader would see it: the page count and
// size, the fonts and whether they are embedded, and where each word of a page's text stands.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <codecvt>
#include <cstdio>
#include <cstring>
#include <locale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/terminal/terminal_glyphs.h"  // header-only: the end-to-end tests link no layer

namespace pdf_reader {

// Where pdftotext finds a word on its page, in points from the top left corner.
struct WordBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
};

struct PdfFont {
  std::string name;
  bool embedded = false;
  bool subset = false;
};

// Lines as a text extractor gives them back from a page: the blank lines and the blanks at the
// ends of lines gone, and the indent every line shares taken away (pdftotext starts the page's
// text at its leftmost character).
inline std::vector<std::string> ComparableLines(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  std::size_t indent = std::string::npos;
  for (const std::string& line : lines) {
    const std::size_t last = line.find_last_not_of(' ');
    if (last == std::string::npos) continue;
    kept.push_back(line.substr(0, last + 1));
    indent = std::min(indent, line.find_first_not_of(' '));
  }
  for (std::string& line : kept) line.erase(0, indent);
  return kept;
}

// Report lines in the PC code page as the UTF-8 a PDF reader gives back.
inline std::vector<std::string> Utf8Lines(const std::vector<std::string>& code_page_lines) {
  std::vector<std::string> converted;
  for (const std::string& line : code_page_lines) {
    std::string text;
    for (char c : line) platform::AppendGlyph(text, static_cast<uint8_t>(c));
    converted.push_back(text);
  }
  return converted;
}

class ReadPdf {
 public:
  explicit ReadPdf(const std::string& document) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tq-pdf-XXXXXX").string();
    const int handle = ::mkstemp(pattern.data());
    if (handle >= 0) ::close(handle);
    path_ = pattern;
    std::ofstream(path_, std::ios::binary) << document;
  }
  ~ReadPdf() { std::remove(path_.c_str()); }
  ReadPdf(const ReadPdf&) = delete;
  ReadPdf& operator=(const ReadPdf&) = delete;

  // pdfinfo's field, such as "Pages" or "Page size"; empty when it could not read the file.
  std::string Info(const std::string& field) const {
    std::istringstream lines(Run("pdfinfo '" + path_ + "'"));
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind(field + ":", 0) == 0) {
        return line.substr(line.find_first_not_of(' ', field.size() + 1));
      }
    }
    return "";
  }
  int Pages() const {
    const std::string pages = Info("Pages");
    return pages.empty() ? -1 : std::stoi(pages);
  }
  // Width and height in points, from "841.89 x 595.28 pts (A4)".
  std::pair<double, double> PageSize() const {
    const std::string size = Info("Page size");
    double width = 0, height = 0;
    std::sscanf(size.c_str(), "%lf x %lf", &width, &height);
    return {width, height};
  }
  std::vector<PdfFont> Fonts() const {
    std::istringstream lines(Run("pdffonts '" + path_ + "'"));
    std::vector<PdfFont> fonts;
    int row = 0;
    for (std::string line; std::getline(lines, line); ++row) {
      if (row < 2 || line.empty()) continue;  // the heading and its rule
      std::istringstream words(line);
      std::vector<std::string> fields;
      for (std::string word; words >> word;) fields.push_back(word);
      // name, type (one or two words), encoding, then emb sub uni and the object id.
      if (fields.size() < 7) continue;
      const std::size_t emb = fields.size() - 5;
      fonts.push_back({fields[0], fields[emb] == "yes", fields[emb + 1] == "yes"});
    }
    return fonts;
  }
  // The page's lines rebuilt from where each word stands: the column from its left edge and the
  // width of one character, the line from its top. pdftotext's own layout squeezes runs of
  // blanks, so it cannot show that a figure is in its column.
  std::vector<std::string> PageLines(int page) const {
    const std::vector<WordBox> words = Words(page);
    if (words.empty()) return {};
    double left = words[0].left, character_width = 0;
    std::vector<double> tops;
    for (const WordBox& word : words) {
      left = std::min(left, word.left);
      character_width = std::max(character_width, (word.right - word.left) / CharactersIn(word.text));
      if (std::none_of(tops.begin(), tops.end(), [&](double top) { return std::abs(top - word.top) < 1; })) {
        tops.push_back(word.top);
      }
    }
    std::sort(tops.begin(), tops.end());
    std::vector<std::u32string> cells(tops.size());
    for (const WordBox& word : words) {
      const std::size_t line = static_cast<std::size_t>(
          std::find_if(tops.begin(), tops.end(), [&](double top) { return std::abs(top - word.top) < 1; }) -
          tops.begin());
      const std::size_t column = static_cast<std::size_t>(std::lround((word.left - left) / character_width));
      const std::u32string text = Decoded(word.text);
      if (cells[line].size() < column + text.size()) cells[line].resize(column + text.size(), U' ');
      cells[line].replace(column, text.size(), text);
    }
    std::vector<std::string> lines;
    for (const std::u32string& line : cells) lines.push_back(Utf8(line));
    return lines;
  }
  std::vector<WordBox> Words(int page) const {
    const std::string number = std::to_string(page);
    std::istringstream lines(Run("pdftotext -bbox -f " + number + " -l " + number + " '" +
                                 path_ + "' -"));
    std::vector<WordBox> words;
    for (std::string line; std::getline(lines, line);) {
      WordBox box;
      const std::size_t text_start = line.find("\">") + 2;
      if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                      &box.left, &box.top, &box.right, &box.bottom) != 4) {
        continue;
      }
      box.text = Unescaped(line.substr(text_start, line.rfind("</word>") - text_start));
      words.push_back(box);
    }
    return words;
  }

 private:
  static std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities) {
      for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
        text.replace(at, std::strlen(entity), character);
      }
    }
    return text;
  }
  static std::u32string Decoded(const std::string& utf8) {
    return std::wstring_convert<std::codecvt_utf8<char32_t>, char32_t>().from_bytes(utf8);
  }
  static std::string Utf8(const std::u32string& text) {
    return std::wstring_convert<std::codecvt_utf8<char32_t>, char32_t>().to_bytes(text);
  }
  static double CharactersIn(const std::string& utf8) {
    return static_cast<double>(Decoded(utf8).size());
  }
  static std::string Run(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ::pclose(pipe);
    return output;
  }

  std::string path_;
};

}  // namespace pdf_reader

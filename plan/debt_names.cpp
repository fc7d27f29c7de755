/*
 * Trims spaces from both ends of a debt name, then lowers ASCII capitals and the two-byte capitals
 * led by 0xC3, one byte or byte pair at a time.
 */
#include "plan/debt_names.h"

std::string ComparedDebtName(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  // An empty or all-blank name folds to the empty string.
  if (first == std::string_view::npos) return "";
  std::string folded(name.substr(first, name.find_last_not_of(' ') - first + 1));
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const auto byte = static_cast<unsigned char>(folded[i]);
    const auto next = i + 1 < folded.size() ? static_cast<unsigned char>(folded[i + 1]) : 0;
    if (byte >= 'A' && byte <= 'Z') {
      folded[i] = static_cast<char>(byte + 0x20);
    } else if (byte == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
      // À-Þ are C3 80 to C3 9E in UTF-8, their small letters 0x20 further on.
      folded[++i] = static_cast<char>(next + 0x20);
    }
  }
  return folded;
}

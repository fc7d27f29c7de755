/*
 * Decides Letter or A4 from the territory in a locale name, and finds that name in the environment
 * in setlocale's order.
 */
#include "platform/printer/locale_paper.h"

#include <cstdlib>

namespace platform {
namespace {

// The territories whose locales print on Letter.
constexpr std::string_view kLetterTerritories[] = {"US", "CA", "MX", "PH", "CL", "CO", "VE",
                                                   "CR", "GT", "PA", "SV", "NI", "PR", "DO"};

}  // namespace

PaperSize PaperOfLocale(std::string_view locale_name) {
  // language[_TERRITORY][.codeset][@modifier]
  const std::size_t underscore = locale_name.find('_');
  // A name without a territory, such as "C" or "en", prints on A4.
  if (underscore == std::string_view::npos) return PaperSize::kA4;
  std::string_view territory = locale_name.substr(underscore + 1);
  // Drops the codeset and modifier: "en_US.UTF-8@euro" gives "US"; a lowercase territory matches
  // nothing.
  territory = territory.substr(0, territory.find_first_of(".@"));
  for (std::string_view letter : kLetterTerritories) {
    if (territory == letter) return PaperSize::kLetter;
  }
  return PaperSize::kA4;
}

PaperSize LocalePaper() {
  // An unset or empty variable defers to the next one.
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return PaperOfLocale(value);
  }
  return PaperSize::kA4;
}

}  // namespace platform

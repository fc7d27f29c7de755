// `thornquillet convert IN OUT`: a `.TQL` plan into a .toml plan file, or a .toml plan back into
// a `.TQL` when it fits one. Which way is decided by the names' endings (see ConversionOf; the
// command line has refused any other pair).
#pragma once

#include <ostream>
#include <string>

// Writes OUT through the safe file routine. A `.TQL` becomes a .toml whose start has the year
// the reports give the start month today, whose months end in December of the sixth year and
// whose debts are all "shrinking"; a .toml that does not fit a `.TQL` is refused with every
// reason, one line each. False when OUT was not written, with the messages on `err`.
bool ConvertPlanFile(const std::string& in, const std::string& out, std::ostream& err);

/*
 * Converts a plan file between the `.TQL` and `.toml` forms and writes the result. ConvertPlanFile
 * sends the pair to TqlToToml only when ConversionOf reports .tql into .toml, and to TomlToTql in
 * every other case. Each direction reads the input, checks that it fits the other form, and then
 * writes the output. Every refusal goes to `err` after the program name, and the function returns
 * false.
 */
#include "cli/convert_command.h"

#include <vector>

#include "cli/command_plan.h"
#include "cli/plan_file_names.h"
#include "files/plan_file.h"
#include "files/toml_plan_file.h"
#include "plan/tql_fit.h"
#include "platform/files/file_problem.h"
#include "platform/files/file_replace.h"
#include "platform/platform.h"

namespace {

const char* const kProgramName = "thornquillet: ";

// Writes an already escaped message after the program name and returns false, so each refusal
// takes one return statement.
bool Refused(std::ostream& err, const std::string& shown_message) {
  err << kProgramName << shown_message << '\n';
  return false;
}

bool TqlToToml(const std::string& in, const std::string& out, std::ostream& err) {
  // Dated as the reports of today date it.
  DebtPlan debts;
  std::string error;
  // With no overrides, loading goes through the commands' own loader, so the same refusals apply
  // and the start is dated as today's reports date it.
  if (!LoadCommandPlan(in, PlanOverrides{}, debts, error)) return Refused(err, error);
  if (const std::string problem = TomlPlanProblem(debts); !problem.empty()) {
    return Refused(err, platform::ShownName(in + " cannot become a .toml plan: " + problem));
  }
  // TomlPlanProblem is checked first, so nothing is written for a plan that the .toml form cannot
  // hold.
  const platform::FileReplaceResult written = platform::ReplaceFile(out, TomlPlanText(debts));
  if (!written.Replaced()) return Refused(err, platform::FileProblemText(out, written.io_result));
  return true;
}

bool TomlToTql(const std::string& in, const std::string& out, std::ostream& err) {
  DebtPlan debts;
  std::string error;
  // The reader's message is shown already: the file name and the quoted line escaped.
  if (!LoadTomlPlanFile(in, debts, error)) return Refused(err, error);
  Plan plan;
  std::vector<std::string> reasons;
  if (!TqlPlanOf(debts, plan, reasons)) {
    // One heading line is followed by every reason TqlPlanOf gave, each escaped and indented on
    // its own line.
    err << kProgramName << platform::ShownName(in) << " does not fit a .TQL plan:\n";
    for (const std::string& reason : reasons) err << "  " << platform::ShownName(reason) << '\n';
    return false;
  }
  int reason = platform::kIoOk;
  if (SavePlanFile(out, plan, &reason) != SaveResult::kSaved) {
    return Refused(err, platform::FileProblemText(out, reason));
  }
  return true;
}

}  // namespace

bool ConvertPlanFile(const std::string& in, const std::string& out, std::ostream& err) {
  return ConversionOf(in, out) == Conversion::kTqlToToml ? TqlToToml(in, out, err)
                                                         : TomlToTql(in, out, err);
}

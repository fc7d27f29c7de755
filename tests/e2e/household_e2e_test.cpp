// Household plans in a real terminal: a commented .toml opened from the picker, changed on
// screen and saved with its comments; household A typed in from nothing and saved; a plan of
// 100 debts scrolled and computed; refusals that lose nothing. Every figure the results screen
// shows is the one `compare` gives for the saved file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/planner_fixture.h"
#include "files/temp_directory.h"

namespace {

using e2e::xterm::kDown;
using e2e::xterm::kEnter;
using e2e::xterm::kEsc;

const std::string kHouseholdA =
    "# Household A, typed by hand\n"
    "format = 1\n"
    "start = \"2027-01\"\n"
    "pledge = 200.00   # what we can spare\n"
    "\n"
    "# cards\n"
    "[[debt]]\n"
    "name = \"Visa\"\n"
    "balance = 4200.00\n"
    "apr = 22.9\n"
    "payment = 126.00\n"
    "minimum = \"shrinking\"\n"
    "\n"
    "[[debt]]\n"
    "name = \"Store card\"   # 0 % until August\n"
    "balance = 1800.00\n"
    "apr = 26.99\n"
    "payment = 60.00\n"
    "minimum = \"shrinking\"\n"
    "promo_apr = 0\n"
    "promo_until = \"2027-08\"\n"
    "\n"
    "[[debt]]\n"
    "name = \"Car loan\"\n"
    "balance = 14500.00\n"
    "apr = 6.9\n"
    "payment = 345.00\n"
    "\n"
    "[[extra]]   # tax refund\n"
    "month = \"2027-04\"\n"
    "amount = 2400.00\n";

struct InTemporaryDirectory {
  TemporaryDirectory directory;  // the planner starts in it
};

std::string FileText(const std::string& name) {
  std::ifstream file(name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// What `thornquillet compare FILE` prints.
std::string CompareOutput(const std::string& file) {
  const std::string command = std::string(PLANNER_PATH) + " compare '" + file + "' 2>&1";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;) {
      output.append(block, got);
    }
    ::pclose(pipe);
  }
  return output;
}

// The figure after a results label, as the screen shows it ("5,134.89").
std::string FigureAfter(const std::string& row, const std::string& label) {
  const std::size_t at = row.find(label);
  if (at == std::string::npos) return "";
  std::istringstream rest(row.substr(at + label.size()));
  std::string figure;
  rest >> figure;
  return figure;
}

class HouseholdEndToEndTest : private InTemporaryDirectory, public e2e::PlannerTerminalTest {
 protected:
  // A one-time payment through the window's add form, each field once it is being edited.
  void AddOneTimePayment(const std::string& month, const std::string& amount) {
    terminal.Send(e2e::xterm::kF5);
    ASSERT_TRUE(ScreenHas("Add One-Time Payment")) << terminal.Dump();
    ASSERT_TRUE(ScreenHas("Payment Month")) << terminal.Dump();
    terminal.Send(month + "\r");
    ASSERT_TRUE(ScreenHas("Payment Amount")) << terminal.Dump();
    terminal.Send(amount + "\r");
    ASSERT_TRUE(terminal.WaitUntil([&] { return RowWith("Add One-Time Payment") == 0; }))
        << terminal.Dump();
  }
  // Some row holds the text (code page 437 bytes, as the page shows them).
  bool ScreenHas(const std::string& text) {
    return terminal.WaitUntil([&] { return RowWith(text) != 0; });
  }
  int RowWith(const std::string& text, int from = 1) const {
    for (int row = from; row <= 25; ++row) {
      if (terminal.RowText(row).find(text) != std::string::npos) return row;
    }
    return 0;
  }
  void BackAtMainMenu() { ASSERT_TRUE(WaitFor(20, 17, " [Q] Quit Program")) << terminal.Dump(); }
  void OpenFromPicker(const std::string& shown) {
    terminal.Send("8");
    ASSERT_TRUE(ScreenHas("(L)oad")) << terminal.Dump();
    terminal.Send("l");
    ASSERT_TRUE(ScreenHas(shown)) << terminal.Dump();
    terminal.Send(kEnter);
    ASSERT_TRUE(terminal.WaitUntil([&] { return RowWith(shown) == 0; })) << terminal.Dump();
    ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());
  }
  // Saves and waits until the file holds `expected` (the save ends before the next key is read).
  void SaveUnderOfferedName(const std::string& file, const std::string& expected) {
    terminal.Send("8");
    ASSERT_TRUE(ScreenHas("(H) Save As")) << terminal.Dump();
    terminal.Send("s");
    ASSERT_TRUE(ScreenHas("Save Household Plan As:")) << terminal.Dump();
    terminal.Send(kEnter);
    ASSERT_TRUE(terminal.WaitUntil([&] {
      return FileText(file).find(expected) != std::string::npos;
    })) << FileText(file) << terminal.Dump();
    ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());
  }
  // The accelerated interest and the savings on the results screen, then back to the menu.
  void ReadResults(std::string& interest, std::string& savings, std::string& months) {
    terminal.Send("7");
    ASSERT_TRUE(ScreenHas("Debt free:")) << terminal.Dump();
    const int accelerated = RowWith("Accelerated Financial Profile");
    interest = FigureAfter(terminal.RowText(RowWith("Total interest paid", accelerated)),
                           "Total interest paid..........");
    months = FigureAfter(terminal.RowText(RowWith("Number of months required", accelerated)),
                         "Number of months required");
    savings = FigureAfter(terminal.RowText(RowWith("Total savings realized")),
                          "Total savings realized.......");
    terminal.Send(kEsc);
    ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());
  }
  // The results screen's figures are those of compare's row of the plan's strategy.
  void ExpectCompareAgrees(const std::string& file, const std::string& strategy) {
    std::string interest, savings, months;
    ASSERT_NO_FATAL_FAILURE(ReadResults(interest, savings, months));
    const std::string output = CompareOutput(file);
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line) && line.find(strategy) == std::string::npos) {
    }
    ASSERT_NE(line.find(strategy), std::string::npos) << output;
    for (const std::string& figure : {interest, savings, months}) {
      EXPECT_FALSE(figure.empty());
      EXPECT_NE(line.find(" " + figure + " "), std::string::npos) << figure << "\n" << line;
    }
  }
};

TEST_F(HouseholdEndToEndTest, ACommentedPlanChangedOnScreenKeepsItsCommentsAndFigures) {
  { std::ofstream("householdA.toml") << kHouseholdA; }
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(OpenFromPicker("householdA.t\xAF"));
  ASSERT_TRUE(WaitFor(11, 2, "househo\xAF")) << terminal.Dump();

  // The store card's promotional rate: its update form's fourth field.
  terminal.Send("5");
  ASSERT_TRUE(ScreenHas("Store card")) << terminal.Dump();
  terminal.Send(kDown);
  terminal.Send(kEnter);
  ASSERT_TRUE(ScreenHas("Update Debt Name")) << terminal.Dump();
  for (int field = 0; field < 3; ++field) terminal.Send(kDown);
  ASSERT_TRUE(ScreenHas("Update Promo Rate")) << terminal.Dump();
  terminal.Send(e2e::xterm::kF6);
  terminal.Send("2.9");
  terminal.Send(e2e::xterm::kF7);
  ASSERT_TRUE(ScreenHas("2.90 Aug 2027")) << terminal.Dump();

  // A one-time payment in June.
  terminal.Send(e2e::xterm::kF6);
  ASSERT_TRUE(ScreenHas("One-Time Payments")) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(AddOneTimePayment("Jun 2027", "500"));
  terminal.Send(e2e::xterm::kF7);
  ASSERT_TRUE(ScreenHas("One-time 2")) << terminal.Dump();
  terminal.Send(kEsc);
  ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());

  ASSERT_NO_FATAL_FAILURE(SaveUnderOfferedName("householdA.toml", "promo_apr = 2.90"));
  const std::string text = FileText("householdA.toml");
  for (const char* kept :
       {"# Household A, typed by hand\n", "pledge = 200.00   # what we can spare\n", "# cards\n",
        "name = \"Store card\"   # 0 % until August\n", "[[extra]]   # tax refund\n",
        "promo_apr = 2.90\n", "month = \"2027-06\"\n", "amount = 500.00\n"}) {
    EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
  }
  ASSERT_NO_FATAL_FAILURE(
      ExpectCompareAgrees("householdA.toml", "Highest Annual Percentage Rate"));
  terminal.Send("9");  // just saved: no question
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Dump();
}

TEST_F(HouseholdEndToEndTest, HouseholdATypedInFromNothingAndSaved) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Send("8");
  ASSERT_TRUE(ScreenHas("(L)oad")) << terminal.Dump();
  terminal.Send("h");
  ASSERT_TRUE(ScreenHas("Save Household Plan As:")) << terminal.Dump();
  terminal.Send("householdA\r");
  ASSERT_TRUE(WaitFor(11, 2, "househo\xAF")) << terminal.Dump();

  // Name, rate, last month of a promotion (and its rate), balance, payment, rule (a blank
  // switches it to shrinking), order (the next one offered).
  terminal.Send("4");
  ASSERT_TRUE(ScreenHas("Enter Debt Name")) << terminal.Dump();
  terminal.Send("Visa\r22.9\r\r4200\r126\r \r\r");
  terminal.Send("Store card\r26.99\rAug 2027\r0\r1800\r60\r \r\r");
  terminal.Send("Car loan\r6.9\r\r14500\r345\r\r\r");
  terminal.Send("Home loan\r6.5\r\r285000\r1801.39\r\r\r");
  ASSERT_TRUE(ScreenHas("Record Number: 5")) << terminal.Dump();
  terminal.Send(kEsc);
  ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());

  terminal.Send("5");
  ASSERT_TRUE(ScreenHas("285,000.00")) << "the home loan's balance" << terminal.Dump();
  terminal.Send(e2e::xterm::kF6);
  ASSERT_TRUE(ScreenHas("One-Time Payments")) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(AddOneTimePayment("Apr 2027", "2400"));
  terminal.Send(e2e::xterm::kF7);
  terminal.Send(e2e::xterm::kF4);
  ASSERT_TRUE(ScreenHas("Pledge")) << terminal.Dump();
  terminal.Send(e2e::xterm::kF6);
  terminal.Send("200\r");
  ASSERT_TRUE(ScreenHas("Pledge 200.00")) << terminal.Dump();
  terminal.Send(kEsc);
  ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());

  ASSERT_NO_FATAL_FAILURE(SaveUnderOfferedName("householdA.toml", "Home loan"));
  const std::string text = FileText("householdA.toml");
  for (const char* saved : {"name = \"Home loan\"\n", "balance = 285000.00\n",
                            "minimum = \"fixed\"\n", "minimum = \"shrinking\"\n",
                            "promo_until = \"2027-08\"\n", "amount = 2400.00\n",
                            "pledge = 200.00\n"}) {
    EXPECT_NE(text.find(saved), std::string::npos) << saved << "\n" << text;
  }
  ASSERT_NO_FATAL_FAILURE(
      ExpectCompareAgrees("householdA.toml", "Highest Annual Percentage Rate"));
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Dump();
}

TEST_F(HouseholdEndToEndTest, AHundredDebtsScrollAndComputeAsCompareDoes) {
  {
    std::ofstream file("hundred.toml");
    file << "format = 1\nstart = \"2027-03\"\npledge = 1500\nstrategy = \"highest-charge\"\n";
    for (int debt = 1; debt <= 100; ++debt) {
      file << "\n[[debt]]\nname = \"Debt number " << debt << "\"\nbalance = " << 1000 + 977 * debt
           << "\napr = " << 3 + debt % 5 << "\npayment = " << 40 + 11 * debt
           << (debt % 3 == 0 ? "\nminimum = \"shrinking\"\n" : "\n");
    }
  }
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(OpenFromPicker("hundred.toml"));
  terminal.Send("5");
  ASSERT_TRUE(ScreenHas("Debt number 1 ")) << terminal.Dump();
  terminal.Send(e2e::xterm::kEnd);
  ASSERT_TRUE(ScreenHas("Debt number 100")) << "the last debt scrolled into view" << terminal.Dump();
  terminal.Send(e2e::xterm::kHome);
  ASSERT_TRUE(ScreenHas("Debt number 1 ")) << terminal.Dump();
  terminal.Send(kEsc);
  ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());
  ASSERT_NO_FATAL_FAILURE(ExpectCompareAgrees("hundred.toml", "Highest Monthly Finance Charge"));
}

TEST_F(HouseholdEndToEndTest, RefusalsAreNamedAndLoseNothing) {
  std::string typo = kHouseholdA;
  typo.replace(typo.find("payment = 60.00"), 15, "paymnet = 60.00");
  { std::ofstream("typo.toml") << typo; }
  { std::ofstream("householdA.toml") << kHouseholdA; }
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(OpenFromPicker("householdA.t\xAF"));

  // A file the reader refuses: its message, and the plan in memory stays.
  terminal.Send("8");
  ASSERT_TRUE(ScreenHas("(L)oad")) << terminal.Dump();
  terminal.Send("l");
  ASSERT_TRUE(ScreenHas("typo.toml")) << terminal.Dump();
  terminal.Send(e2e::xterm::kRight);
  terminal.Send(kEnter);
  ASSERT_TRUE(ScreenHas("typo.toml:18:1: unknown key \"paymnet\"")) << terminal.Dump();
  terminal.Send(" ");
  ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());
  EXPECT_TRUE(WaitFor(11, 2, "househo\xAF")) << terminal.Dump();

  // In the entry form: a 41st character is not taken, a balance of ten million is refused.
  terminal.Send("4");
  ASSERT_TRUE(ScreenHas("Enter Debt Name")) << terminal.Dump();
  terminal.Send(std::string(41, 'N') + "\r5\r\r10000000\r");
  ASSERT_TRUE(ScreenHas("Maximum Balance allowed is $9,999,999.99")) << terminal.Dump();
  EXPECT_EQ(terminal.Dump().find(std::string(41, 'N')), std::string::npos);
  terminal.Send(kEsc);  // the box
  terminal.Send(kEsc);  // the debt being typed
  ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());

  // A one-time payment outside the plan's months.
  terminal.Send("5");
  ASSERT_TRUE(ScreenHas("Car loan")) << terminal.Dump();
  terminal.Send(e2e::xterm::kF6);
  ASSERT_TRUE(ScreenHas("One-Time Payments")) << terminal.Dump();
  terminal.Send(e2e::xterm::kF5);
  terminal.Send("Dec 2026\r");
  ASSERT_TRUE(ScreenHas("Month must be from Jan 2027")) << terminal.Dump();
  terminal.Send(kEsc);
  terminal.Send(kEsc);
  terminal.Send(kEsc);
  terminal.Send(kEsc);
  ASSERT_NO_FATAL_FAILURE(BackAtMainMenu());

  // Nothing typed was kept, so the plan is as loaded and quits without a question.
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Dump();
  EXPECT_EQ(FileText("householdA.toml"), kHouseholdA);
}

}  // namespace

#include "entry/extra_payments_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "entry/extra_payment_form.h"
#include "entry/extra_payment_list.h"
#include "entry/household_list_navigation.h"
#include "entry/household_month.h"
#include "entry/household_setting_checks.h"
#include "plan/money.h"
#include "plan/status_line.h"
#include "tui/keys.h"
#include "tui/message_box.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

// White on blue with a grey bar, as the results screen's side windows: on a monochrome screen
// the rows stay plain and the bar shows in reverse video.
constexpr int kLeft = 25, kRight = 54, kHeadingRow = 6, kFirstRow = 7;
constexpr int kRows = 14;  // rows 7 to 20
constexpr int kWidth = kRight - kLeft + 1;
constexpr int kBackground = 1, kFrameColour = 15, kTitleColour = 14;
constexpr int kHeadingColour = 14, kRowColour = 15, kBarForeground = 0, kBarBackground = 7;
constexpr int kAmountEnd = 27;  // the amounts' last column in a row, from the row's start

constexpr const char* kTitle = " One-Time Payments ";
constexpr const char* kKeys =
    "<Enter> Update   <F5> Add   <F9> Delete   <F7> Done   <Esc> Abandon";

std::string RowText(const DebtPlan& plan, const ExtraPayment& payment) {
  std::string text = " " + ShownMonth(plan.first_year, payment.month);
  const std::string amount = FormatAmount(payment.amount);
  text.resize(std::max<std::size_t>(text.size() + 1, kAmountEnd - amount.size()), ' ');
  return text + amount;
}

struct PaymentsView {
  std::vector<ExtraPayment> payments;
  ListPlace place;

  int Count() const { return static_cast<int>(payments.size()); }
};

// " 15-28 of 40 " on the bottom frame line when not all payments show.
void ShowRangeNote(const PaymentsView& view) {
  const bool mono = tui::IsMonochrome();
  const int background = mono ? 0 : kBackground;
  const int row = kFirstRow + kRows;
  // The frame line is written back first, so that a shorter note leaves no piece of a longer.
  tui::WriteAt(kLeft, row, mono ? 7 : kFrameColour, background, std::string(kWidth, '\xC4'));
  if (view.Count() <= kRows) return;
  const std::string note = " " + std::to_string(view.place.first + 1) + "-" +
                           std::to_string(std::min(view.place.first + kRows, view.Count())) +
                           " of " + std::to_string(view.Count()) + " ";
  tui::WriteAt(kRight - static_cast<int>(note.size()), row, mono ? 7 : kTitleColour, background,
               note);
}

void DrawPayments(const DebtPlan& plan, const PaymentsView& view) {
  for (int row = 0; row < kRows; ++row) {
    const int index = view.place.first + row;
    std::string text;
    if (index < view.Count()) text = RowText(plan, view.payments[index]);
    if (view.payments.empty() && row == 0) text = " None yet: <F5> adds one";
    text.resize(kWidth, ' ');
    const bool bar = index == view.place.selected && index < view.Count();
    tui::WriteAt(kLeft, kFirstRow + row, bar ? kBarForeground : kRowColour,
                 bar ? kBarBackground : kBackground, text);
  }
  ShowRangeNote(view);
}

// The payment a new one starts from: the month of the one under the bar, else the plan's first.
ExtraPayment NewPayment(const DebtPlan& plan, const PaymentsView& view) {
  ExtraPayment payment;
  payment.month = view.payments.empty() ? plan.start_month
                                        : view.payments[view.place.selected].month;
  return payment;
}

bool ConfirmDelete(const DebtPlan& plan, const ExtraPayment& payment) {
  const char answers[] = {'Y', 'y', 'N', 'n', static_cast<char>(keys::kEsc), '\0'};
  const uint8_t answer = tui::AskInMessageBox(
      " Delete the payment of " + PaymentText(plan, payment) + "?   (Y)es  (N)o ", answers);
  return answer == 'Y' || answer == 'y';
}

void UpdateSelected(const DebtPlan& plan, PaymentsView& view) {
  if (view.payments.empty()) return;
  ExtraPayment payment = view.payments[view.place.selected];
  if (ExtraPaymentForm(plan, " Update One-Time Payment ", payment)) {
    view.place.selected = ReplaceInMonthOrder(view.payments, view.place.selected, payment);
  }
}

void AddPayment(const DebtPlan& plan, PaymentsView& view) {
  ExtraPayment payment = NewPayment(plan, view);
  if (ExtraPaymentForm(plan, " Add One-Time Payment ", payment)) {
    view.place.selected = AddInMonthOrder(view.payments, payment);
  }
}

void DeleteSelected(const DebtPlan& plan, PaymentsView& view) {
  if (view.payments.empty()) return;
  if (ConfirmDelete(plan, view.payments[view.place.selected])) {
    view.payments.erase(view.payments.begin() + view.place.selected);
  }
}

// The bar stays on the payment it was on, or on the one added or updated; after a deletion it
// keeps its row, or moves up when the last payment went.
void ActOnKey(const DebtPlan& plan, PaymentsView& view, uint8_t character, uint8_t scan) {
  if (character == keys::kEnter) {
    UpdateSelected(plan, view);
  } else if (character == 0 && scan == keys::kF5) {
    AddPayment(plan, view);
  } else if (character == 0 && scan == keys::kF9) {
    DeleteSelected(plan, view);
  } else if (character == 0) {
    view.place = MovedPlace(view.place, std::max(view.Count(), 1), kRows, scan);
  }
  // An empty list keeps its place on the first row, where the first payment will stand.
  view.place = FittedPlace(view.place, std::max(view.Count(), 1), kRows);
}

}  // namespace

void ExtraPaymentsWindow(DebtPlan& plan) {
  PaymentsView view;
  view.payments = InMonthOrder(plan.extras);
  const std::vector<ExtraPayment> opening = view.payments;
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kLeft, kHeadingRow, kRight, kFirstRow + kRows - 1,
                        kFrameColour, kBackground, kTitleColour, kBackground, kTitle);
  std::string heading = " Month";
  heading.resize(kAmountEnd - 6, ' ');
  tui::WriteAt(kLeft, kHeadingRow, kHeadingColour, kBackground, heading + "Amount");
  for (;;) {
    ShowStatusText(kKeys);
    DrawPayments(plan, view);
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) break;
    if (character == 0 && scan == keys::kF7) {
      // Only a change is stored: payments the file held in another order stay as they were.
      if (!SamePayments(view.payments, opening)) plan.extras = view.payments;
      break;
    }
    ActOnKey(plan, view, character, scan);
  }
  tui::CloseWindow(window);
  ClearStatusLine();
}

// The small form that adds or updates one one-time payment: its month and its amount.
#pragma once

#include <string_view>

#include "plan/debt_plan.h"

// Shows `payment` in the form, titled `title`, and lets both fields be visited in any order:
// Enter in the month, Tab, Shift-Tab, Up and Down go to the other field, each value checked as
// it is left. Enter in the amount or F7 keeps the payment, once its amount is one the plan can
// take; Esc leaves it as it was. True when the payment was kept.
bool ExtraPaymentForm(const DebtPlan& plan, std::string_view title, ExtraPayment& payment);

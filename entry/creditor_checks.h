// The checks a creditor's values pass when a form accepts them. Each returns the message of
// every failing check, in order: the record update form shows them one box after the other,
// the entry form only the first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/plan.h"

using CheckFailures = std::vector<std::string>;

// The entry form words the payment's lower bound differently and does not check the balance
// against the payment, which it has not asked for yet.
enum class CheckingForm { kEntry, kUpdate };

// A typed name as the forms take it: cut to 12 characters, and empty when it is blanks only.
std::string TypedName(std::string_view text);
// An accepted name as the forms store it: padded with blanks to 12 characters.
std::string PaddedName(std::string_view name);

// `name` as TypedName gives it.
CheckFailures NameFailures(std::string_view name);
// The amount checks look at the other values of the row as it is stored now.
CheckFailures AprFailures(const Creditor& row, Money apr, CheckingForm form);
CheckFailures BalanceFailures(const Creditor& row, Money balance, CheckingForm form);
CheckFailures PaymentFailures(const Creditor& row, Money payment, CheckingForm form);

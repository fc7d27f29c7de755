// The checks a creditor's values pass when a form accepts them. Each returns the message of
// every failing check, in order: the record update form shows them one box after the other,
// the entry form only the first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/plan.h"

using CheckFailures = std::vector<std::string>;

// The entry form words the payment's lower bound differently and does not check the balance
// against the payment, which it has not asked for yet.
enum class CheckingForm { kEntry, kUpdate };

// `name` as it will be stored: blanks only have already become empty.
CheckFailures NameFailures(std::string_view name);
// The amount checks look at the other values of the row as it is stored now.
CheckFailures AprFailures(const Creditor& row, Money apr, CheckingForm form);
CheckFailures BalanceFailures(const Creditor& row, Money balance, CheckingForm form);
CheckFailures PaymentFailures(const Creditor& row, Money payment, CheckingForm form);

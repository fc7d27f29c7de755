// The checks the record update form runs on a field's new value. Each returns the message of
// every failing check, in order, so the form can show them one box after the other.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/plan.h"

using CheckFailures = std::vector<std::string>;

// `name` as it will be stored: blanks only have already become empty.
CheckFailures NameFailures(std::string_view name);
// The number checks look at the other values of the row as it is stored now.
CheckFailures AprFailures(const Creditor& row, Money apr);
CheckFailures BalanceFailures(const Creditor& row, Money balance);
CheckFailures PaymentFailures(const Creditor& row, Money payment);

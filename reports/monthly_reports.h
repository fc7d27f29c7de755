// The two month-by-month reports of the accelerated plan, in year blocks of twelve months:
// what is paid to each creditor, and the balance left with each.
#pragma once

#include <cstdint>

void PaymentScheduleReport(uint8_t destination);
void BalanceReport(uint8_t destination);

#include "engine/priority_sort.h"

#include <numeric>
#include <utility>

namespace {

template <typename KeyOf>
void SortBy(std::vector<int>& order, KeyOf key_of) {
  StableSortDescending(order.data(), static_cast<int>(order.size()), key_of);
}

}  // namespace

void RankByRateInMonth(const DebtPlan& plan, int month, std::vector<int>& by_balance) {
  SortBy(by_balance, [&](int debt) { return RateInMonth(plan.debts[debt], month); });
}

// Balance first, always; then by strategy. Each earlier sort breaks the ties of the later ones.
std::vector<int> PriorityOrderOf(const DebtPlan& plan) {
  std::vector<int> order(plan.debts.size());
  std::iota(order.begin(), order.end(), 0);
  const auto& debts = plan.debts;
  switch (plan.strategy) {
    case PayoffOrder::kLowestBalance:  // smallest balance first, equal ones by the higher rate
      SortBy(order, [&](int debt) {
        return std::pair<Money, Money>(-debts[debt].balance,
                                       RateInMonth(debts[debt], plan.start_month));
      });
      return order;
    case PayoffOrder::kCustom:  // 1 first
      SortBy(order, [&](int debt) { return -debts[debt].order; });
      return order;
    default:
      break;
  }
  SortBy(order, [&](int debt) { return debts[debt].balance; });
  RankByRateInMonth(plan, plan.start_month, order);
  if (plan.strategy == PayoffOrder::kQuickElimination) {
    SortBy(order, [&](int debt) { return PaymentRatioOf(debts[debt]); });
  }
  return order;
}

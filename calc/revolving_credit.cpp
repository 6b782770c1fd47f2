#include "calc/revolving_credit.h"

#include <algorithm>
#include <cstdint>

namespace {

// 1.5 % as 15 / 1000, so that halves are exact.
constexpr std::int64_t kInterestPerMille = 15;
constexpr std::int64_t kMille = 1000;
// 1e11 yuan, beyond every listed plan. The balance never exceeds the amount once the payment
// covers the interest, and grows at most by 1.5 % a month for 600 months otherwise (a factor
// below 10^4), so from here it stays far inside std::int64_t.
constexpr std::int64_t kLargestAmount = 10'000'000'000'000;

std::int64_t MonthlyInterest(std::int64_t balance) {
  return (balance * kInterestPerMille + kMille / 2) / kMille;
}

}  // namespace

RevolvingCredit RevolveAtMonthlyPayment(std::int64_t amount, std::int64_t monthlyPayment) {
  RevolvingCredit credit{monthlyPayment, false, kLongestRevolving, 0};
  std::int64_t balance = std::clamp<std::int64_t>(amount, 0, kLargestAmount);
  const std::int64_t payment = std::max<std::int64_t>(monthlyPayment, 0);
  for (std::int32_t month = 1; month <= kLongestRevolving; ++month) {
    const std::int64_t interest = MonthlyInterest(balance);
    credit.interest += interest;
    balance += interest;
    balance -= std::min(payment, balance);
    if (balance == 0) {
      credit.repaid = true;
      credit.months = month;
      return credit;
    }
  }
  return credit;
}

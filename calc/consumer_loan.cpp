#include "calc/consumer_loan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/plan_schedule.h"
#include "convert/text_to_number.h"

namespace {

constexpr long double kPercentPerMonth = 1200;
constexpr long double kHundredthsPerPercent = 100;

bool RateOffered(float rate) {
  return std::isfinite(rate) && rate > 0 && rate <= kHighestLoanRate;
}

// Whole cents of a figure a listed loan keeps far inside std::int64_t.
std::int64_t Rounded(long double cents) {
  return static_cast<std::int64_t>(std::round(cents));
}

// (1 + i)^n - 1 built month by month, ((1 + i)^k - 1)(1 + i) + i, so that a tiny rate keeps its
// digits where 1 - (1 + i)^-n would cancel to nothing.
long double GrowthLessOne(long double i, std::int32_t term) {
  long double growth = 0;
  for (std::int32_t month = 0; month < term; ++month) growth = growth * (1 + i) + i;
  return growth;
}

// A i / (1 - (1 + i)^-n), written as A i g / (g - 1) with g = (1 + i)^n.
std::int64_t MonthlyPayment(std::int64_t amount, long double i, std::int32_t term) {
  const long double growthLessOne = GrowthLessOne(i, term);
  return Rounded(static_cast<long double>(amount) * i * (1 + growthLessOne) / growthLessOne);
}

}  // namespace

ConsumerLoan LoanAtRate(std::int64_t amount, std::int32_t term, std::int64_t planFee,
                        const char* rateText) {
  const float rate = TextToNumber(rateText);
  if (!RateOffered(rate) || term < 1 || term > kLongestTerm || amount <= 0) return {};
  const long double i = static_cast<long double>(rate) / kPercentPerMonth;
  ConsumerLoan loan{};
  loan.offered = true;
  loan.annualRate = Rounded(static_cast<long double>(rate) * kHundredthsPerPercent);
  loan.payment = MonthlyPayment(amount, i, term);
  std::int64_t balance = amount;
  for (std::int32_t month = 1; month <= term; ++month) {
    const std::int64_t interest = Rounded(static_cast<long double>(balance) * i);
    // A payment of a few cents, rounded up, could repay a tiny loan early: it is then repaid and
    // owes nothing more.
    const std::int64_t principal =
        month == term ? balance : std::min(loan.payment - interest, balance);
    loan.interest += interest;
    balance -= principal;
    if (month == term) loan.lastPayment = principal + interest;
  }
  loan.saving = planFee - loan.interest;
  return loan;
}

#include "calc/consumer_loan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/plan_schedule.h"
#include "convert/text_to_number.h"

namespace {

constexpr long double kPercentPerMonth = 1200;
constexpr long double kHundredthsPerPercent = 100;
// 1e11 yuan, beyond every listed plan; every figure of a loan below it, even at 100 %, stays far
// inside std::int64_t.
constexpr std::int64_t kLargestAmount = 10'000'000'000'000;

bool RateOffered(float rate) {
  return std::isfinite(rate) && rate > 0 && rate <= kHighestLoanRate;
}

// Whole cents (or hundredths of a percent) of a figure of a loan below kLargestAmount.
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

std::int64_t MonthlyInterest(std::int64_t balance, long double i) {
  return Rounded(static_cast<long double>(balance) * i);
}

}  // namespace

ConsumerLoan LoanAtRate(std::int64_t amount, std::int32_t term, std::int64_t planFee,
                        const char* rateText) {
  const float rate = TextToNumber(rateText);
  if (!RateOffered(rate) || term < 1 || term > kLongestTerm || amount <= 0 ||
      amount > kLargestAmount) {
    return {};
  }
  const long double i = static_cast<long double>(rate) / kPercentPerMonth;
  ConsumerLoan loan{};
  loan.offered = true;
  loan.annualRate = Rounded(static_cast<long double>(rate) * kHundredthsPerPercent);
  loan.payment = MonthlyPayment(amount, i, term);
  std::int64_t balance = amount;
  for (std::int32_t month = 1; month < term; ++month) {
    const std::int64_t interest = MonthlyInterest(balance, i);
    loan.interest += interest;
    // A payment of a few cents, rounded up, could repay a tiny loan early: it is then repaid and
    // owes nothing more.
    balance -= std::min(loan.payment - interest, balance);
  }
  // The last month repays whatever is left.
  const std::int64_t lastInterest = MonthlyInterest(balance, i);
  loan.interest += lastInterest;
  loan.lastPayment = balance + lastInterest;
  loan.saving = planFee - loan.interest;
  return loan;
}

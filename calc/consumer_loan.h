// A consumer loan of the same amount over the same term, repaid in equal monthly payments, at an
// annual rate the user types. The rate text is read as the amount box is (TextToNumber, single
// precision); with i = rate / 1200 the payment is round(A i / (1 - (1 + i)^-n)) and each month's
// interest round(balance i), in cents with halves away from zero; the last month repays whatever
// balance is left, so the loan is repaid exactly.
#pragma once

#include <cstdint>

// Rates above zero and up to this many percent are compared; others ask for a rate.
inline constexpr float kHighestLoanRate = 100;

struct ConsumerLoan {
  bool offered;             // the rate is a finite number above zero and at most 100
  std::int64_t annualRate;  // hundredths of a percent, as the rate is shown
  std::int64_t payment;     // cents, months 1 to n - 1
  std::int64_t lastPayment;
  std::int64_t interest;
  // The plan's total fee less the interest: below zero when the loan costs more.
  std::int64_t saving;
};

// Not offered for an absent or empty text, or a rate that is not finite, above zero and at most
// 100; nor for a term outside 1 to 24 or an amount not above zero or above 1e11 yuan.
ConsumerLoan LoanAtRate(std::int64_t amount, std::int32_t term, std::int64_t planFee,
                        const char* rateText);

// Not splitting the bill: revolving credit at 0.05 % a day (1.5 % for a month of 30 days), the
// plan's monthly total paid each month until the balance is cleared. In integer cents: each
// month the interest, round(balance x 0.015) with halves away from zero, is added to the
// balance, then the monthly sum, or what is left if less, is paid.
#pragma once

#include <cstdint>

// A balance still owed after this many months is reported as not repaid.
inline constexpr std::int32_t kLongestRevolving = 600;

struct RevolvingCredit {
  std::int64_t monthlyPayment;  // cents
  bool repaid;                  // within kLongestRevolving months
  std::int32_t months;          // to clear the balance; kLongestRevolving when not repaid
  std::int64_t interest;        // cents, over those months
};

// A monthly payment of zero or less never repays anything. Amounts are taken as at most 1e11
// yuan, beyond every listed plan.
RevolvingCredit RevolveAtMonthlyPayment(std::int64_t amount, std::int64_t monthlyPayment);

// Settling a plan early: after k of its n instalments, everything still owed is paid with the
// instalment k + 1. Lenders charge one of two ways, and the details show both: every fee not yet
// paid, or only the fee of the month of settlement. Each comes with the simple annual rate of
// the k instalments followed by the settlement.
#pragma once

#include <cstdint>

#include "calc/plan_schedule.h"

struct SettlementOption {
  std::int64_t amount;        // cents
  std::int64_t simpleRate;    // hundredths of a percent
  std::int64_t compoundRate;  // hundredths of a percent
};

struct EarlySettlement {
  bool offered;  // 1 <= k <= n - 1 on a listed plan; the options are zero otherwise
  SettlementOption allFees;
  SettlementOption currentFee;
};

EarlySettlement SettleAfter(const PlanSchedule& schedule, std::int32_t repaid);

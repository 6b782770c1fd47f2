// The figures of the last recalculated plan. Written only by RecalculatePlan, read by the two
// summaries; all zero until the first recalculation.
#pragma once

#include <cstdint>

struct PlanState {
  std::int32_t term;
  float monthlyFee;
  float monthlyPrincipal;
  float monthlyTotal;
  float totalRepayment;
  float totalFee;
};

extern PlanState planState;

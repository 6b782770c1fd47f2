// The figures of the last recalculated plan, the window's state between events. Zeroed when the
// program starts (RunProgram), written only by RecalculatePlan, read by the routines that show
// the two summaries; the summaries themselves are functions of a PlanState value.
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

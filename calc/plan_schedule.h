// The month-by-month schedule of a plan in integer cents. Each figure of the plan is taken as
// the summaries show it (rounded to cents); rows 1 to n - 1 carry the monthly principal and fee,
// row n what is left of the amount lent and of the total fee, so that the rows add up exactly
// to the totals. A plan is listed only when every figure is finite, the amount lent is above
// zero and the total repayment is below 1e11 yuan (beyond it the texts no longer hold cents),
// and only when no row's principal, fee or payment is negative: below a few yuan the last row's
// tail can be, and no lender writes such a schedule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "calc/plan_state.h"

enum class PlanListing { listed, noAmount, tooLarge, tooSmall };

inline constexpr std::int32_t kLongestTerm = 24;

struct ScheduleRow {
  std::int64_t principal;
  std::int64_t fee;
  std::int64_t payment;
  std::int64_t remaining;  // the total repayment less the payments up to this row
};

// All figures in cents; when the plan is not listed only listing and term are set.
struct PlanSchedule {
  PlanListing listing;
  std::int32_t term;
  std::int64_t monthlyTotal;  // the repayment summary's monthly total
  std::int64_t amountLent;    // the total repayment less the total fee
  std::int64_t totalFee;
  std::int64_t totalRepayment;
  ScheduleRow rows[kLongestTerm];  // the first term of them
};

// A term outside 1 to kLongestTerm (CalculatePlan gives 12, 18 or 24) is not listed.
PlanSchedule ScheduleOfPlan(const PlanState& plan);

// The term's rows of a listed schedule.
inline std::span<const ScheduleRow> RowsOf(const PlanSchedule& schedule) {
  return {schedule.rows, static_cast<std::size_t>(schedule.term)};
}

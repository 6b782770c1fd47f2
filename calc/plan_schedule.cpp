#include "calc/plan_schedule.h"

#include <cmath>
#include <cstdint>

#include "calc/plan_state.h"
#include "convert/decimal_rounding.h"

namespace {

// Compared in double: 1e11 has no float, and 1e11f is below it.
constexpr double kLargestListed = 1e11;
constexpr double kCentsPerYuan = 100;
// Far beyond any listed figure, and inside the range of std::int64_t.
constexpr double kCentsBound = 9e15;

bool AllFinite(const PlanState& plan) {
  return std::isfinite(plan.monthlyFee) && std::isfinite(plan.monthlyPrincipal) &&
         std::isfinite(plan.monthlyTotal) && std::isfinite(plan.totalRepayment) &&
         std::isfinite(plan.totalFee);
}

// The figure's cents as its summary text shows them. Listed figures are below kLargestListed,
// so the bound never cuts one; it only keeps the conversion defined.
std::int64_t CentsOf(float figure) {
  const double cents = std::round(RoundToDecimals(figure, 2) * kCentsPerYuan);
  return std::fabs(cents) < kCentsBound ? static_cast<std::int64_t>(cents) : 0;
}

PlanListing ListingOf(const PlanState& plan) {
  if (!AllFinite(plan) || !(plan.totalRepayment > plan.totalFee)) return PlanListing::noAmount;
  if (static_cast<double>(plan.totalRepayment) >= kLargestListed) return PlanListing::tooLarge;
  if (plan.term < 1 || plan.term > kLongestTerm) return PlanListing::noAmount;
  return PlanListing::listed;
}

void FillRows(PlanSchedule& schedule, std::int64_t principal, std::int64_t fee) {
  const std::int32_t last = schedule.term - 1;
  std::int64_t remaining = schedule.totalRepayment;
  for (std::int32_t month = 0; month < last; ++month) {
    remaining -= principal + fee;
    schedule.rows[month] = {principal, fee, principal + fee, remaining};
  }
  // The last row takes the tail cents, so that the rows add up to the totals.
  const std::int64_t lastPrincipal = schedule.amountLent - last * principal;
  const std::int64_t lastFee = schedule.totalFee - last * fee;
  schedule.rows[last] = {lastPrincipal, lastFee, lastPrincipal + lastFee,
                         remaining - lastPrincipal - lastFee};
}

bool AnyRowNegative(const PlanSchedule& schedule) {
  for (const ScheduleRow& row : RowsOf(schedule)) {
    if (row.principal < 0 || row.fee < 0 || row.payment < 0) return true;
  }
  return false;
}

}  // namespace

PlanSchedule ScheduleOfPlan(const PlanState& plan) {
  PlanSchedule schedule{};
  schedule.term = plan.term;
  schedule.listing = ListingOf(plan);
  if (schedule.listing != PlanListing::listed) return schedule;

  schedule.monthlyTotal = CentsOf(plan.monthlyTotal);
  schedule.totalFee = CentsOf(plan.totalFee);
  schedule.totalRepayment = CentsOf(plan.totalRepayment);
  // Above zero: two different figures rounded to cents keep different cents.
  schedule.amountLent = schedule.totalRepayment - schedule.totalFee;
  FillRows(schedule, CentsOf(plan.monthlyPrincipal), CentsOf(plan.monthlyFee));
  if (!AnyRowNegative(schedule)) return schedule;
  PlanSchedule tooSmall{};
  tooSmall.listing = PlanListing::tooSmall;
  tooSmall.term = plan.term;
  return tooSmall;
}

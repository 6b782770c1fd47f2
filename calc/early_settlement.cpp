/*
 * Prices paying off a plan in the month after the repaid instalments, under both fee practices.
 * SettleAfter adds up what has been paid, and OptionOf turns each resulting amount into annual
 * rates over the shortened series of payments.
 */
#include "calc/early_settlement.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "calc/annual_rate.h"
#include "calc/plan_schedule.h"

namespace {

// The rate of the instalments paid so far followed by the settlement in the next month.
SettlementOption OptionOf(const PlanSchedule& schedule, std::int32_t repaid, std::int64_t amount) {
  const auto paid = static_cast<std::size_t>(repaid);
  ScheduleRow payments[kLongestTerm]{};
  std::copy_n(schedule.rows, paid, payments);
  // Index repaid is month repaid + 1. The caller guarantees repaid < term, so the slot exists.
  payments[paid].payment = amount;
  const std::span<const ScheduleRow> months(payments, paid + 1);
  const long double rate = MonthlyInternalRate(months, schedule.amountLent);
  return {amount, SimpleAnnualRate(rate), CompoundAnnualRate(rate)};
}

}  // namespace

EarlySettlement SettleAfter(const PlanSchedule& schedule, std::int32_t repaid) {
  if (schedule.listing != PlanListing::listed || repaid < 1 || repaid >= schedule.term) return {};
  std::int64_t principalPaid = 0;
  std::int64_t feePaid = 0;
  for (std::int32_t month = 0; month < repaid; ++month) {
    principalPaid += schedule.rows[month].principal;
    feePaid += schedule.rows[month].fee;
  }
  // For 1,200.00 over 12 months with a fee of 7.80 each, 3 repaid leave 900.00 and 70.20 of fees:
  // 970.20 with all fees, 907.80 with the current one.
  const std::int64_t principalLeft = schedule.amountLent - principalPaid;
  const std::int64_t feesLeft = schedule.totalFee - feePaid;
  const std::int64_t currentFee = schedule.rows[repaid].fee;
  return {true, OptionOf(schedule, repaid, principalLeft + feesLeft),
          OptionOf(schedule, repaid, principalLeft + currentFee)};
}

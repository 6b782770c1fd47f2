// The annualised rate of a plan: the monthly internal rate r of its payments against the amount
// lent, solved in long double, and its simple (12 r) and compound ((1 + r)^12 - 1) annual forms
// in hundredths of a percent, halves rounded away from zero.
#pragma once

#include <cstdint>
#include <span>

#include "calc/plan_schedule.h"

// The r >= 0 with sum over k of rows[k - 1].payment / (1 + r)^k = amountLent, for payments at
// the ends of months 1, 2, ...; to 1e-15 (1 + r) or better. Payments that add up to no more than
// the amount give 0, as does an amount that is not above zero.
long double MonthlyInternalRate(std::span<const ScheduleRow> rows, std::int64_t amountLent);

std::int64_t SimpleAnnualRate(long double monthlyRate);
std::int64_t CompoundAnnualRate(long double monthlyRate);

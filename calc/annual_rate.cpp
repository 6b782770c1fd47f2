#include "calc/annual_rate.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "calc/plan_schedule.h"

namespace {

// The solver works on v = 1 / (1 + r) in (0, 1], where the present value of the payments less
// the amount lent, g(v) = sum of payment_k v^k - amountLent, is a polynomial: g(0) < 0
// and g(1) >= 0. For payments that are not negative g rises and bends upwards, so Newton's
// method from v = 1 closes in from above without overshooting; a step that would leave the
// bracket (a negative tail payment can bend g the other way) is a bisection instead.
struct PresentValue {
  long double value;
  long double slope;
};

PresentValue PresentValueAt(std::span<const ScheduleRow> rows, long double amountLent,
                            long double v) {
  // Horner's rule for sum p_k v^(k-1), then one more factor of v.
  long double sum = 0;
  long double slope = 0;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    slope = slope * v + sum;
    sum = sum * v + static_cast<long double>(row->payment);
  }
  return {sum * v - amountLent, slope * v + sum};
}

constexpr long double kTolerance = 1e-16L;
// Newton needs about six steps and bisection about sixty: the cap only rules out a loop.
constexpr int kMostSteps = 200;

long double DiscountFactor(std::span<const ScheduleRow> rows, long double amountLent) {
  long double low = 0;
  long double high = 1;
  long double v = high;
  for (int step = 0; step < kMostSteps; ++step) {
    const PresentValue g = PresentValueAt(rows, amountLent, v);
    if (g.value == 0) return v;
    if (g.value > 0) {
      high = v;
    } else {
      low = v;
    }
    long double next = (low + high) / 2;
    if (g.slope > 0) {
      const long double newton = v - g.value / g.slope;
      if (newton > low && newton < high) next = newton;
    }
    // Relative to v, so that r = 1 / v - 1 is as close relative to 1 + r at any rate.
    const long double moved = std::fabs(next - v);
    v = next;
    if (moved < kTolerance * v) break;
  }
  return v;
}

constexpr long double kHundredthsPerUnit = 10000;
constexpr int kMonthsPerYear = 12;
// Far beyond any rate of a listed plan, and inside the range of std::int64_t.
constexpr long double kHundredthsBound = 9e15L;

std::int64_t RoundedHundredths(long double rate) {
  const long double hundredths = std::round(rate * kHundredthsPerUnit);
  if (!(std::fabs(hundredths) < kHundredthsBound)) return 0;
  return static_cast<std::int64_t>(hundredths);
}

}  // namespace

long double MonthlyInternalRate(std::span<const ScheduleRow> rows, std::int64_t amountLent) {
  long double total = 0;
  for (const ScheduleRow& row : rows) total += static_cast<long double>(row.payment);
  const auto amount = static_cast<long double>(amountLent);
  if (!(amount > 0) || !(total > amount)) return 0;
  return 1 / DiscountFactor(rows, amount) - 1;
}

std::int64_t SimpleAnnualRate(long double monthlyRate) {
  return RoundedHundredths(kMonthsPerYear * monthlyRate);
}

std::int64_t CompoundAnnualRate(long double monthlyRate) {
  long double growth = 1;
  for (int month = 0; month < kMonthsPerYear; ++month) growth *= 1 + monthlyRate;
  return RoundedHundredths(growth - 1);
}

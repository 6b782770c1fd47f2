#include "convert/decimal_rounding.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "convert/double_precision.h"
#include "convert/powers_of_ten.h"

namespace {

constexpr double kHalf = 0.5;
constexpr double kNudge = 1e-12;

// The integer part, plus one when the fraction reaches a half. An infinite t has no
// fraction (t - i would be NaN, and NaN never reaches the half).
double RoundHalfUp(double t) {
  double i = std::trunc(t);
  if (t - i >= kHalf) i += 1;
  return i;
}

// Scale by 10^n, nudge, round half up and scale back, with the scale factor as a double: 10^|n| has
// one for |n| up to 308, and the products and quotients are then each rounded to double once.
double RoundedUnits(double a, std::int64_t n) {
  const double p = kPowersOfTen[n < 0 ? -n : n];
  const double s = ToDoublePrecision(n > 0 ? a * p : n < 0 ? a / p : a);
  return RoundHalfUp(ToDoublePrecision(s + kNudge));
}

double RoundScaled(double a, std::int64_t n) {
  const double p = kPowersOfTen[n < 0 ? -n : n];
  const double i = RoundedUnits(a, n);
  return ToDoublePrecision(n > 0 ? i / p : n < 0 ? i * p : i);
}

// Counts from 309 decimals on, where 10^n has no double: the same steps in long double, whose
// range holds the scaled magnitude of every double up to kWideDecimals decimals, and only the
// result rounded to double. Every double is a multiple of 2^-1074 and so has at most 1074
// decimals: rounding to more gives the value itself.
constexpr std::int64_t kWideDecimals = 1100;

double RoundWideScaled(double a, std::int64_t n) {
  if (n > kWideDecimals || std::isinf(a)) return a;
  const long double p = std::pow(10.0L, static_cast<long double>(n));
  const long double t = a * p + static_cast<long double>(kNudge);
  long double i = std::trunc(t);
  if (t - i >= kHalf) i += 1;
  return static_cast<double>(i / p);
}

}  // namespace

double RoundToDecimals(double value, std::int32_t decimals) {
  // Zero of either sign and NaN come back as they are.
  if (value == 0 || std::isnan(value)) return value;
  // The magnitude is rounded; the sign is put back at the end.
  const bool negative = std::signbit(value);
  const double a = std::fabs(value);
  // Rounding to more than 308 tens (n < -308) leaves 0 for every finite double:
  // the largest is below half of 10^309.
  const std::int64_t n = decimals;
  double r = 0;
  if (n >= -kLargestPowerOfTen && n <= kLargestPowerOfTen) {
    r = RoundScaled(a, n);
  } else if (n > kLargestPowerOfTen) {
    r = RoundWideScaled(a, n);
  } else {
    r = std::isinf(a) ? a : 0.0;
  }
  // A negative value that rounds to zero gives -0.0.
  return negative ? -r : r;
}

double RoundToDecimalUnits(double value, std::int32_t decimals) {
  return RoundedUnits(std::fabs(value), decimals);
}

void RoundDecimal(TaggedValue* result, std::int32_t, const TaggedValue* arguments) {
  const double value = GetDouble(arguments[0]);
  if (std::isnan(value)) {  // as it is, bit for bit: the x87 unit would quiet a signalling NaN
    result->low = arguments[0].low;
    result->high = arguments[0].high;
    return;
  }
  const std::int32_t decimals =
      arguments[1].kind == kNoKind ? 0 : static_cast<std::int32_t>(arguments[1].low);
  SetDouble(*result, RoundToDecimals(value, decimals));
}

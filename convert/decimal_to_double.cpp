#include "convert/decimal_to_double.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "convert/powers_of_ten.h"

namespace {

// A number of d digits times 10^e lies in [10^(d+e-1), 10^(d+e)); past these bounds it is
// certainly beyond the double range (above 1.8e308, below half of 4.9e-324).
constexpr std::int64_t kOverflowMagnitude = 310;
constexpr std::int64_t kUnderflowMagnitude = -330;

double Signed(bool negative, double magnitude) {
  return negative ? -magnitude : magnitude;
}

// The common case, a short number such as 12345.67: its digits and 10^|exponent| are both exact
// doubles, so one IEEE multiplication or division rounds the value correctly. Only where doubles
// are evaluated as doubles: the x87 unit would round twice.
bool ExactlyInOneStep(const ScannedDecimal& number, double& value) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  constexpr int kExactDigits = 15;    // below 2^53
  constexpr int kExactExponent = 22;  // 10^22 is the largest exact power of ten
  if (number.count > kExactDigits || number.exponent < -kExactExponent ||
      number.exponent > kExactExponent) {
    return false;
  }
  const auto digits = static_cast<double>(number.leadingValue);
  const double scale = kPowersOfTen[number.exponent < 0 ? -number.exponent : number.exponent];
  value = number.exponent < 0 ? digits / scale : digits * scale;
  return true;
#else
  (void)number;
  (void)value;
  return false;
#endif
}

}  // namespace

double DecimalToDouble(const ScannedDecimal& number) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (!number.hasDigits) return 0.0;
  if (number.count == 0) return Signed(number.negative, 0.0);
  const std::int64_t magnitude = number.count + number.exponent;
  if (magnitude > kOverflowMagnitude) return Signed(number.negative, kInfinity);
  if (magnitude < kUnderflowMagnitude) return Signed(number.negative, 0.0);
  if (double value = 0; ExactlyInOneStep(number, value)) return Signed(number.negative, value);

  // Step 1: the kept digits and the exponent as one plain text ("12345e-2"), which the standard
  // library converts exactly and independently of the C locale.
  char text[kKeptDigits + 1 + 48];
  char* end = std::to_chars(text, text + sizeof text, number.leadingValue).ptr;
  for (int i = kLeadingDigits; i < number.count; ++i)
    *end++ = number.laterDigits[i - kLeadingDigits];
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, number.exponent).ptr;

  // Step 2: out of range can still happen near the bounds; the direction is known.
  double value = 0;
  if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range) {
    value = magnitude > 0 ? kInfinity : 0.0;
  }
  return Signed(number.negative, value);
}

#include "convert/decimal_to_double.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A number of d digits times 10^e lies in [10^(d+e-1), 10^(d+e)); past these bounds it is
// certainly beyond the double range (above 1.8e308, below half of 4.9e-324).
constexpr std::int64_t kOverflowMagnitude = 310;
constexpr std::int64_t kUnderflowMagnitude = -330;

double Signed(bool negative, double magnitude) {
  return negative ? -magnitude : magnitude;
}

}  // namespace

double DecimalToDouble(const ScannedDecimal& number) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (!number.hasDigits) return 0.0;
  if (number.count == 0) return Signed(number.negative, 0.0);
  const std::int64_t magnitude = number.count + number.exponent;
  if (magnitude > kOverflowMagnitude) return Signed(number.negative, kInfinity);
  if (magnitude < kUnderflowMagnitude) return Signed(number.negative, 0.0);

  // Step 1: the kept digits and the exponent as one plain text ("12345e-2"), which the standard
  // library converts exactly and independently of the C locale.
  char text[kKeptDigits + 1 + 24];
  char* end = text;
  for (int i = 0; i < number.count; ++i) *end++ = number.digits[i];
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, number.exponent).ptr;

  // Step 2: out of range can still happen near the bounds; the direction is known.
  double value = 0;
  if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range) {
    value = magnitude > 0 ? kInfinity : 0.0;
  }
  return Signed(number.negative, value);
}

float NarrowToFloat(double value) {
  // Halfway between the largest float and 2^128: from there on the nearest value is infinity.
  constexpr double kFloatOverflow = 0x1.ffffffp127;
  if (std::fabs(value) >= kFloatOverflow) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return value > 0 ? kInfinity : -kInfinity;
  }
  return static_cast<float>(value);
}

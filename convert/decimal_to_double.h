// The exact step from a scanned decimal to the nearest double: one rounding, magnitudes beyond
// the double range give ±infinity, those below it 0 or a subnormal value. Up to 19 digits the
// quick steps below nearly always decide; the rest go through the standard library's exact
// conversion of a plain text of the digits.
#pragma once

#include <cfloat>
#include <cstdint>
#include <limits>

#include "convert/decimal_scanner.h"
#include "convert/powers_of_ten.h"
#include "convert/product_to_double.h"

double DecimalToDouble(const ScannedDecimal& number);

namespace decimal_to_double {

// The common case, a short number such as 12345.67: its digits and 10^|exponent| are both exact
// doubles, so one IEEE multiplication or division rounds the value correctly. Only where doubles
// are evaluated as doubles: the x87 unit would round twice.
inline bool ExactlyInOneStep(std::uint64_t digits, std::int64_t exponent, double& magnitude) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  constexpr std::uint64_t kExactDigits = std::uint64_t{1} << 53;
  constexpr int kExactExponent = 22;  // 10^22 is the largest exact power of ten
  if (digits > kExactDigits || exponent < -kExactExponent || exponent > kExactExponent) {
    return false;
  }
  // Whole numbers, exponent 0, are divided by 1 like those with decimals: typed amounts mix the
  // two, and one way for both spares a mispredicted branch.
  const auto exact = static_cast<double>(digits);
  const double scale = kPowersOfTen[exponent <= 0 ? -exponent : exponent];
  magnitude = exponent <= 0 ? exact / scale : exact * scale;
  return true;
#else
  (void)digits;
  (void)exponent;
  (void)magnitude;
  return false;
#endif
}

}  // namespace decimal_to_double

// The quick steps alone, for digits from 1 to 10^19 - 1: one exact multiplication or division
// where the digits and the power of ten are exact doubles, else the scaled product
// (product_to_double.h). Sets the nearest double to digits × 10^exponent and returns true, or
// returns false where only the exact path decides. Inline, as every typed number passes here.
inline bool NearestDoubleQuickly(std::uint64_t digits, std::int64_t exponent, double& magnitude) {
  return decimal_to_double::ExactlyInOneStep(digits, exponent, magnitude) ||
         NearestDoubleOfProduct(digits, exponent, magnitude);
}

// The nearest double to ±digits × 10^exponent, by the same single rounding; digits below 10^19.
double ScaledByPowerOfTen(bool negative, std::uint64_t digits, int exponent);

// The nearest single-precision value; beyond the single-precision range ±infinity.
inline float NarrowToFloat(double value) {
  // Halfway between the largest float and 2^128: from there on the nearest value is infinity.
  constexpr double kFloatOverflow = 0x1.ffffffp127;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (value >= kFloatOverflow) return kInfinity;
  if (value <= -kFloatOverflow) return -kInfinity;
  return static_cast<float>(value);
}

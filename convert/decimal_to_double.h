// The exact step from a scanned decimal to the nearest double: one rounding, magnitudes beyond
// the double range give ±infinity, those below it 0 or a subnormal value. Up to 19 digits the
// quick steps below nearly always decide; the rest go through the standard library's exact
// conversion of a plain text of the digits.
#pragma once

#include <cstdint>
#include <limits>

#include "convert/decimal_scanner.h"

double DecimalToDouble(const ScannedDecimal& number);

// The quick steps alone, for digits from 1 to 10^19 - 1: one exact multiplication or division
// where the digits and the power of ten are exact doubles, else the scaled product
// (product_to_double.h). Sets the nearest double to digits × 10^exponent and returns true, or
// returns false where only the exact path decides.
bool NearestDoubleQuickly(std::uint64_t digits, std::int64_t exponent, double& magnitude);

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

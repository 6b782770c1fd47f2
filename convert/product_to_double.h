// The nearest double to a decimal of up to 19 digits, from its scaled product
// (power_of_ten_product.h): where every value in the range in which the exact value lies rounds
// alike, that is the nearest double, ties to even, as one rounding of the exact value gives.
// Where they do not (the value lies within 2^-125 of its size of a point halfway
// between two doubles, or on it), where the double would be subnormal, or where 10^exponent is
// beyond the table, no answer is given, and the caller takes the exact path.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "convert/power_of_ten_product.h"

namespace product_to_double {

inline constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;
inline constexpr int kSignificandBits = 52;  // stored; the leading 1 is implied
inline constexpr int kLargestExponent = 1023;
inline constexpr int kSmallestNormalExponent = -1022;

// The bits of the double nearest to the product's exact value: the rounded significand runs from
// 2^52 to 2^53, and its carry into 2^53 raises the exponent field by one, up to the field of the
// infinities. False where the double would be subnormal or the product does not decide.
inline bool RoundedBits(const ScaledProduct& product, std::uint64_t& bits) {
  const int top = 126 + static_cast<int>(product.lower.high >> 63);  // it is at least 2^126
  const int binary = top + product.binaryExponent;  // the value lies in [2^binary, 2^(binary+1))
  if (binary > kLargestExponent) {
    bits = kInfinityBits;
    return true;
  }
  std::uint64_t significand = 0;
  if (binary < kSmallestNormalExponent ||
      !RoundedShift(product.lower, top - kSignificandBits, significand)) {
    return false;
  }
  const auto field = static_cast<std::uint64_t>(binary - kSmallestNormalExponent);
  bits = std::min((field << kSignificandBits) + significand, kInfinityBits);
  return true;
}

}  // namespace product_to_double

// digits above 0 (any 64-bit value); sets magnitude and returns true when the product decides.
// Beyond the double range the nearest value is +infinity. Inline, as every long typed number
// passes here.
inline bool NearestDoubleOfProduct(std::uint64_t digits, std::int64_t exponent, double& magnitude) {
  using namespace product_to_double;
  if (exponent < kSmallestPowerOfFive || exponent > kLargestPowerOfFive) return false;
  std::uint64_t bits = 0;
  if (!RoundedBits(ScaleByPowerOfTen(digits, static_cast<int>(exponent)), bits)) return false;
  magnitude = std::bit_cast<double>(bits);
  return true;
}

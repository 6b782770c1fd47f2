// The one multiplication that the fast paths between decimal and binary rest on: a 64-bit
// integer times a power of ten, to 128 bits, with the bound of its error. Integer arithmetic
// only, so that every build gets the same bits; no rounding is done here.
#pragma once

#include <bit>
#include <cstdint>

#include "convert/powers_of_five.h"
#include "convert/wide_integer.h"

// w × 10^q = (lower + f) × 2^binaryExponent for some f in [0, 2): lower is the product of w and
// the cut power of five (the cut and the dropped low bits make f), at least 2^126.
struct ScaledProduct {
  Wide lower;
  int binaryExponent;
};

// For w above 0 and q from kSmallestPowerOfFive to kLargestPowerOfFive. w is first shifted up to
// 64 significant bits, so that the product keeps as many as the entry allows.
inline ScaledProduct ScaleByPowerOfTen(std::uint64_t w, int q) {
  const int shift = std::countl_zero(w);
  const std::uint64_t normal = w << shift;
  const std::uint64_t* const five = kPowersOfFive[q - kSmallestPowerOfFive];
  const Wide high = MultiplyWide(normal, five[0]);
  const Wide low = MultiplyWide(normal, five[1]);
  // The entry is 5^q × 2^(127 - floor(log2(5^q))), and the top 128 of the 192 product bits are
  // kept: 2^(64 - 127 + floor(log2(5^q)) + q - shift).
  return {AddWide(high, low.high), FloorLog2OfPowerOfTen(q) - 63 - shift};
}

// n' / 2^dropped rounded to the nearest integer, ties to even, alike for every n' from n to n + 2
// (where a product's exact value lies): sets rounded and returns true, or returns false where a
// halfway point lies among them. dropped from 65 to 127.
inline bool RoundedShift(Wide n, int dropped, std::uint64_t& rounded) {
  const int inHigh = dropped - 64;
  const std::uint64_t quotient = n.high >> inHigh;
  const std::uint64_t rest = n.high & ((std::uint64_t{1} << inHigh) - 1);
  const std::uint64_t half = std::uint64_t{1} << (inHigh - 1);
  constexpr std::uint64_t kBelowTwo = ~std::uint64_t{0} - 1;  // 2^64 - 2
  if ((rest == half && n.low == 0) || (rest == half - 1 && n.low >= kBelowTwo)) return false;
  rounded = quotient + (rest >= half ? 1u : 0u);
  return true;
}

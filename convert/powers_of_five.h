// Powers of five to 128 bits, the scale factors of the conversions' fast paths between decimal
// and binary. 10^q = 5^q × 2^q, so a power of five and a binary exponent stand for each power of
// ten. An entry is 5^q × 2^s cut to an integer, with s chosen so that the entry lies in
// [2^127, 2^128): exact for q from 0 to 55, a little below 5^q × 2^s elsewhere (by less than 1).
#pragma once

#include <cstdint>

// Every q that a double's 17 digits (10^-292 to 10^340) or a parsed decimal that can still be a
// normal double (10^-342 to 10^308) needs.
inline constexpr int kSmallestPowerOfFive = -342;
inline constexpr int kLargestPowerOfFive = 340;

// The high and the low 64 bits of the entry for q, at [q - kSmallestPowerOfFive].
extern const std::uint64_t kPowersOfFive[kLargestPowerOfFive - kSmallestPowerOfFive + 1][2];

// floor(log2(10^q)) for |q| up to 642: 217706 / 2^16 is log2 10 as closely as that range needs.
// The entry for q is 5^q × 2^(127 - floor(log2(5^q))), and floor(log2(5^q)) is this minus q.
constexpr int FloorLog2OfPowerOfTen(int q) {
  return (q * 217706) >> 16;
}

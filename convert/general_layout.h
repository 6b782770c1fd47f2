// The layout of the general form (the %g conversion with exponents of at least three digits),
// shared by every number text: from significant digits already rounded to P, the exponent form
// when the decimal exponent X < -4 or X >= P, else the fixed form, trailing zeros removed.
#pragma once

#include <cstdint>

inline constexpr int kMaxSignificantDigits = 17;

// The decimal digits of a magnitude: digits[0] is the first significant digit (not 0), and the
// magnitude is digits[0].digits[1..count) × 10^exponent; digits past count count as zeros.
struct DecimalDigits {
  char digits[kMaxSignificantDigits + 1];
  int count;
  int exponent;
};

// Writes "-" when negative, then the layout for P significant digits; returns the end (no
// terminating zero is written).
char* WriteGeneralDigits(const DecimalDigits& digits, int p, bool negative, char* out);

// FormatGeneral of the double with these bits. The texts of NaNs are told by their bits, which
// only a value kept in memory or integer registers is sure to keep: the x87 unit of the 32-bit
// build quiets a signalling NaN when it loads it.
int FormatGeneralOfBits(std::uint64_t bits, int significantDigits, char* out);

// The bits of a record's double.
inline std::uint64_t DoubleBits(std::uint32_t low, std::uint32_t high) {
  return (std::uint64_t{high} << 32) | low;
}

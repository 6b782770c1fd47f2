// The general form that every number text follows: the %g form with P significant digits, the
// decimal digits taken exactly and rounded to 17 digits then to P, a 5 at the cut rounding up;
// the exponent form when the decimal exponent X < -4 or X >= P, else the fixed form, trailing
// zeros removed; exponents of at least three digits (1e+006), no "-0", and the special texts
// "1.#INF", "-1.#INF", "-1.#IND", "1.#QNAN", "1.#SNAN" (with "-" where the sign is set). Nothing
// depends on the C locale.
#pragma once

#include <cstdint>

#include "convert/decimal_digits.h"

// Writes the general form of value with significantDigits (1 to 17) and a terminating zero into
// out, which holds at least kGeneralTextCapacity bytes; returns the length written.
inline constexpr int kGeneralTextCapacity = 32;
int FormatGeneral(double value, int significantDigits, char* out);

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

// The layout of the general form (the %g conversion with exponents of at least three digits),
// shared by every number text: from significant digits already rounded to P, the exponent form
// when the decimal exponent X < -4 or X >= P, else the fixed form, trailing zeros removed.
#pragma once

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

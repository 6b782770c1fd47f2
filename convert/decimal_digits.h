// The decimal digits of a double as every number text takes them: the exact digits rounded to 17
// significant digits (to nearest, ties to even), then to P with a 5 at the cut rounding up.
#pragma once

inline constexpr int kMaxSignificantDigits = 17;

// The decimal digits of a magnitude: digits[0] is the first significant digit (not 0), and the
// magnitude is digits[0].digits[1..count) × 10^exponent; digits past count count as zeros.
struct DecimalDigits {
  char digits[kMaxSignificantDigits + 1];
  int count;
  int exponent;
};

// The digits of a finite magnitude above 0, rounded to p (1 to 17) significant digits.
DecimalDigits RoundedDigits(double magnitude, int p);

// The six-digit rounding of single-precision values, split where its result is formed: the
// scaling and rounding give a rounded significand i and a decimal scale k, and the result is i ×
// 10^(k-5).
#pragma once

struct SixDigitRounding {
  double significand;  // i: an integer from 0 to 10^6, or a NaN or infinity
  int scale;           // k
  long double factor;  // S: ±10^|k|, negative for a negative value or a NaN
};

SixDigitRounding RoundSignificandToSixDigits(float x);

// x rounded to six significant digits, halves away from zero, as the nearest double: i × 10^(k-5).
// Infinities keep their sign; every NaN gives a positive quiet NaN.
double RoundToSixDigits(float x);

// The text of a finite value as FormatGeneral gives it for RoundToSixDigits(x) with P = 6,
// written from i and k directly: that double is the one nearest to i × 10^(k-5), so its 17
// digits round back to the digits of i. Returns the length written;
// out holds at least kGeneralTextCapacity bytes.
int FormatSixDigits(float x, char* out);

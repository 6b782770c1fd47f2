#include "convert/six_digit_rounding.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "convert/decimal_to_double.h"
#include "convert/double_precision.h"
#include "convert/general_format.h"
#include "convert/powers_of_ten.h"

namespace {

// Worked out once, before its first use; a function-local constant cannot be read before it is
// initialised, whatever order the program's static initialisers run in.
long double Log10Of2() {
  static const long double log10Of2 = std::log10(2.0L);
  return log10Of2;
}

}  // namespace

// Every step up to the rounding of m runs in long double, whose 64-bit significand holds |x|
// times a power of ten exactly enough that 123456.5 stays a half and rounds up to 123457.
SixDigitRounding RoundSignificandToSixDigits(float x) {
  // The binary exponent: the exponent field less the bias, as a signed 8-bit number (255 gives
  // -128).
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
  const auto e = static_cast<std::int8_t>(static_cast<std::uint8_t>((bits >> 23) - 127));
  // k, the decimal exponent estimated from it, truncated toward zero.
  int k = static_cast<int>(e * Log10Of2());
  // m, the magnitude scaled by 10^-k into or next to [1, 10).
  long double f = kWidePowersOfTen[k < 0 ? -k : k];
  const long double magnitude = std::fabs(x);
  long double m = k > 0 ? magnitude / f : magnitude * f;
  // One adjustment only, which also brings m to six integer digits.
  if (m >= 10) {
    f *= 10;
    k += 1;
    m *= kWidePowersOfTen[4];
  } else if (m < 1 || std::isnan(m)) {
    f *= 10;
    k -= 1;
    m *= kWidePowersOfTen[6];
  } else {
    m *= kWidePowersOfTen[5];
  }
  // i, m rounded to an integer: an exact half rounds away from zero.
  const double rounded = ToDoublePrecision(static_cast<double>(m));
  double i = std::trunc(rounded);
  if (rounded - i >= 0.5) i += 1;
  // S carries the sign; a NaN counts as negative.
  return {i, k, x < 0 || std::isnan(x) ? -f : f};
}

double RoundToSixDigits(float x) {
  // The result is i × 10^(k-5). For a finite i the product is formed exactly and rounded once:
  // 10^(k-5) has no exact wide form far from 1, and rounding through long double could miss the
  // nearest double.
  const auto [i, k, s] = RoundSignificandToSixDigits(x);
  if (std::isfinite(i)) return ScaledByPowerOfTen(s < 0, static_cast<std::uint64_t>(i), k - 5);
  return static_cast<double>(k > 0 ? i * (s * 1e-5L) : i / (s * kWidePowersOfTen[5]));
}

int FormatSixDigits(float x, char* out) {
  const auto [i, k, s] = RoundSignificandToSixDigits(x);
  if (i == 0) return FormatGeneral(0, 6, out);
  // i has at most six digits, or is 10^6, whose first six digits say the same.
  char text[8];
  const char* end = std::to_chars(text, text + sizeof text, static_cast<std::uint32_t>(i)).ptr;
  DecimalDigits digits{};
  digits.count = std::min(static_cast<int>(end - text), 6);
  std::copy(text, text + digits.count, digits.digits);
  digits.exponent = static_cast<int>(end - text) - 1 + k - 5;
  char* const start = out;
  out = WriteGeneralDigits(digits, 6, s < 0, out);
  *out = 0;
  return static_cast<int>(out - start);
}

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

// The quotient of m × 2^e × 10^j, truncated, and whether its fraction reaches a half. The callers
// keep it within 64 bits (see ExactSixDigits).
std::uint64_t ScaledQuotient(std::uint64_t m, int e, int j, bool& roundUp) {
  if (j >= 0) {  // then the decimal exponent is at most 6 and x below 2^20: e < 0, -e places
    const std::uint64_t scaled = m * kIntegerPowersOfTen[j];
    roundUp = ((scaled >> (-e - 1)) & 1) != 0;
    return scaled >> -e;
  }
  const std::uint64_t numerator = e >= 0 ? m << e : m;
  const std::uint64_t denominator = kIntegerPowersOfTen[-j] << (e >= 0 ? 0 : -e);
  const std::uint64_t remainder = numerator % denominator;
  roundUp = remainder >= denominator - remainder;
  return numerator / denominator;
}

// i and k by integer arithmetic: x = m × 2^e, k is the decimal exponent of x, and i is
// x × 10^(5-k) rounded half up. For a normal value that is what the steps below give, since they
// hold x exactly enough; in 64 bits it fits for magnitudes from 10^-7 to 2^64 (j at most 12, e at
// most 40). Elsewhere, and for zero, subnormal values, infinities and NaNs, gives false.
bool ExactSixDigits(float x, std::uint64_t& i, int& k) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(x) & 0x7FFFFFFFu;
  const auto field = static_cast<int>(bits >> 23);
  if (field == 0 || field == 255) return false;
  const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
  const int e = field - 150;
  k = FloorLog10OfPowerOfTwo(e + 23);  // the decimal exponent, or one below it
  if (5 - k > 12 || e > 40) return false;
  bool roundUp = false;
  std::uint64_t quotient = ScaledQuotient(m, e, 5 - k, roundUp);
  if (quotient >= kIntegerPowersOfTen[6]) quotient = ScaledQuotient(m, e, 5 - ++k, roundUp);
  i = quotient + (roundUp ? 1 : 0);
  return true;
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
  std::uint64_t i = 0;
  int k = 0;
  bool negative = x < 0;
  if (!ExactSixDigits(x, i, k)) {
    const auto [significand, scale, factor] = RoundSignificandToSixDigits(x);
    i = static_cast<std::uint64_t>(significand);  // 0 to 10^6 for a finite x
    k = scale;
    negative = factor < 0;
  }
  if (i == 0) return FormatGeneral(0, 6, out);
  // i has at most six digits, or is 10^6, whose first six digits say the same.
  char text[8];
  const char* end = std::to_chars(text, text + sizeof text, static_cast<std::uint32_t>(i)).ptr;
  DecimalDigits digits{};
  digits.count = std::min(static_cast<int>(end - text), 6);
  std::copy(text, text + digits.count, digits.digits);
  digits.exponent = static_cast<int>(end - text) - 1 + k - 5;
  char* const start = out;
  out = WriteGeneralDigits(digits, 6, negative, out);
  *out = 0;
  return static_cast<int>(out - start);
}

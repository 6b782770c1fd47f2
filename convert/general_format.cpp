/*
 * Lays out a double, or digits already rounded, as %g-style text in the caller's buffer.
 * FormatGeneral hands its bits to FormatGeneralOfBits, which settles infinities, NaNs and zero
 * itself and sends the rounded digits of other values to WriteGeneralDigits. That picks the
 * exponent or the fixed layout, and both drop trailing zeros. The layout writers return the end of
 * the text without terminating it; FormatGeneralOfBits adds the zero.
 */
#include "convert/general_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

int CountWithoutTrailingZeros(const DecimalDigits& digits, int count) {
  while (count > 1 && digits.digits[count - 1] == '0') --count;
  return count;
}

char* WriteExponentForm(const DecimalDigits& digits, char* out) {
  const int count = CountWithoutTrailingZeros(digits, digits.count);
  *out++ = digits.digits[0];
  if (count > 1) {
    *out++ = '.';
    out = std::copy(digits.digits + 1, digits.digits + count, out);
  }
  *out++ = 'e';
  *out++ = digits.exponent < 0 ? '-' : '+';
  // Padded to three digits: 6 gives 006, 45 gives 045, 308 stays. A double's decimal exponent
  // never needs more.
  const int magnitude = digits.exponent < 0 ? -digits.exponent : digits.exponent;
  if (magnitude < 100) *out++ = '0';
  if (magnitude < 10) *out++ = '0';
  return std::to_chars(out, out + 4, magnitude).ptr;
}

char* WriteFixedForm(const DecimalDigits& digits, char* out) {
  const int count = CountWithoutTrailingZeros(digits, digits.count);
  if (digits.exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    // Digits 125 with exponent -3 get two zeros after the point: 0.00125.
    out = std::fill_n(out, -digits.exponent - 1, '0');
    return std::copy(digits.digits, digits.digits + count, out);
  }
  // The point goes after the first exponent + 1 of the P digits; the zeros in front of it stay.
  const int integerDigits = digits.exponent + 1;
  const int held = std::min(digits.count, integerDigits);
  out = std::copy(digits.digits, digits.digits + held, out);
  // The digits may end before the point: 12 with exponent 3 needs two zeros to make 1200.
  out = std::fill_n(out, integerDigits - held, '0');
  if (count <= integerDigits) return out;
  *out++ = '.';
  return std::copy(digits.digits + integerDigits, digits.digits + count, out);
}

// The texts of infinities and NaNs, told apart by their bits.
const char* SpecialText(std::uint64_t bits) {
  const double value = std::bit_cast<double>(bits);
  constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000;
  constexpr std::uint64_t kQuietBit = 0x0008000000000000;
  const bool negative = (bits >> 63) != 0;
  if (std::isinf(value)) return negative ? "-1.#INF" : "1.#INF";
  // Tested before the quiet bit, which this pattern also has set; otherwise it would come out as
  // -1.#QNAN.
  if (bits == kDefaultNaN) return "-1.#IND";
  if ((bits & kQuietBit) != 0) return negative ? "-1.#QNAN" : "1.#QNAN";
  return negative ? "-1.#SNAN" : "1.#SNAN";
}

}  // namespace

// The sign, then the exponent form for exponents below -4 or from P on, else the fixed form.
char* WriteGeneralDigits(const DecimalDigits& digits, int p, bool negative, char* out) {
  if (negative) *out++ = '-';
  // With p 6, exponent 5 stays fixed (123456) and exponent 6 does not (1e+006).
  const bool exponentForm = digits.exponent < -4 || digits.exponent >= p;
  return exponentForm ? WriteExponentForm(digits, out) : WriteFixedForm(digits, out);
}

int FormatGeneral(double value, int significantDigits, char* out) {
  return FormatGeneralOfBits(std::bit_cast<std::uint64_t>(value), significantDigits, out);
}

int FormatGeneralOfBits(std::uint64_t bits, int significantDigits, char* out) {
  const int p = std::clamp(significantDigits, 1, kMaxSignificantDigits);
  char* const start = out;
  const double value = std::bit_cast<double>(bits);
  if (!std::isfinite(value)) {
    const char* special = SpecialText(bits);
    const std::size_t length = std::strlen(special);
    std::memcpy(out, special, length + 1);
    return static_cast<int>(length);
  }
  // True for -0 as well, which thus loses its sign. The layout needs a non-zero first digit, so
  // zero cannot go through it.
  if (value == 0) {
    out[0] = '0';
    out[1] = 0;
    return 1;
  }
  // The digits rounded to 17 and then to P, then the layout.
  out = WriteGeneralDigits(RoundedDigits(std::fabs(value), p), p, value < 0, out);
  *out = 0;
  return static_cast<int>(out - start);
}

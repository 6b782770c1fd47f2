#include "convert/decimal_to_double.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "convert/powers_of_ten.h"
#include "convert/product_to_double.h"

namespace {

// A number of d digits times 10^e lies in [10^(d+e-1), 10^(d+e)); past these bounds it is
// certainly beyond the double range (above 1.8e308, below half of 4.9e-324).
constexpr std::int64_t kOverflowMagnitude = 310;
constexpr std::int64_t kUnderflowMagnitude = -330;

double Signed(bool negative, double magnitude) {
  return negative ? -magnitude : magnitude;
}

// The standard library also takes short cases with one double multiplication or division; on the
// x87 unit, set to a 64-bit significand, that product would be rounded twice. The unit's
// precision is narrowed to 53 bits while the library converts, and restored afterwards.
#if defined(__i386__) && defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD != 0
std::uint16_t NarrowX87Precision() {
  std::uint16_t saved = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(saved));
  const std::uint16_t narrowed = static_cast<std::uint16_t>((saved & ~0x0300u) | 0x0200u);
  __asm__ __volatile__("fldcw %0" : : "m"(narrowed) : "memory");
  return saved;
}

void RestoreX87Control(std::uint16_t saved) {
  __asm__ __volatile__("fldcw %0" : : "m"(saved) : "memory");
}
#else
std::uint16_t NarrowX87Precision() {
  return 0;
}
void RestoreX87Control(std::uint16_t) {}
#endif

std::errc ConvertExactly(const char* text, const char* end, double& value) {
  const std::uint16_t control = NarrowX87Precision();
  const std::errc result = std::from_chars(text, end, value).ec;
  RestoreX87Control(control);
  return result;
}

}  // namespace

double DecimalToDouble(const ScannedDecimal& number) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (!number.hasDigits) return 0.0;
  if (number.count == 0) return Signed(number.negative, 0.0);
  const std::int64_t magnitude = number.count + number.exponent;
  if (magnitude > kOverflowMagnitude) return Signed(number.negative, kInfinity);
  if (magnitude < kUnderflowMagnitude) return Signed(number.negative, 0.0);
  if (double value = 0; number.count <= kLeadingDigits &&
                        NearestDoubleQuickly(number.leadingValue, number.exponent, value)) {
    return Signed(number.negative, value);
  }

  // The kept digits and the exponent as one plain text ("12345e-2"), which the standard
  // library converts exactly and independently of the C locale.
  char text[kKeptDigits + 1 + 48];
  constexpr int kUint64Digits = 20;
  char* end = std::to_chars(text, text + kUint64Digits, number.leadingValue).ptr;
  for (int i = kLeadingDigits; i < number.count; ++i)
    *end++ = number.laterDigits[i - kLeadingDigits];
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, number.exponent).ptr;

  // Out of range can still happen near the bounds; the direction is known.
  double value = 0;
  if (ConvertExactly(text, end, value) == std::errc::result_out_of_range) {
    value = magnitude > 0 ? kInfinity : 0.0;
  }
  return Signed(number.negative, value);
}

double ScaledByPowerOfTen(bool negative, std::uint64_t digits, int exponent) {
  ScannedDecimal number;
  number.negative = negative;
  number.hasDigits = true;
  number.leadingValue = digits;
  number.exponent = exponent;
  for (std::uint64_t rest = digits; rest != 0; rest /= 10) ++number.count;
  return DecimalToDouble(number);
}

#include "convert/decimal_to_double.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "convert/double_precision.h"
#include "convert/powers_of_ten.h"

namespace {

// A number of d digits times 10^e lies in [10^(d+e-1), 10^(d+e)); past these bounds it is
// certainly beyond the double range (above 1.8e308, below half of 4.9e-324).
constexpr std::int64_t kOverflowMagnitude = 310;
constexpr std::int64_t kUnderflowMagnitude = -330;

double Signed(bool negative, double magnitude) {
  return negative ? -magnitude : magnitude;
}

// The common case, a short number such as 12345.67: its digits and 10^|exponent| are both exact
// doubles, so one IEEE multiplication or division rounds the value correctly. Only where doubles
// are evaluated as doubles: the x87 unit would round twice.
bool ExactlyInOneStep(const ScannedDecimal& number, double& value) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  constexpr int kExactDigits = 15;    // below 2^53
  constexpr int kExactExponent = 22;  // 10^22 is the largest exact power of ten
  if (number.count > kExactDigits || number.exponent < -kExactExponent ||
      number.exponent > kExactExponent) {
    return false;
  }
  const auto digits = static_cast<double>(number.leadingValue);
  const double scale = kPowersOfTen[number.exponent < 0 ? -number.exponent : number.exponent];
  value = number.exponent < 0 ? digits / scale : digits * scale;
  return true;
#else
  (void)number;
  (void)value;
  return false;
#endif
}

// Up to 19 digits and a small exponent: the digits (below 10^19) and the powers of ten up to 10^27
// are exact long doubles, so one multiplication or division rounds the exact value once, to a
// 64-bit significand. Rounding that to double gives the double nearest to the exact value unless
// the 64-bit result lies exactly halfway between two doubles (its lowest 11 bits are 10000000000):
// the exact value may then lie on either side, and the exact path below decides. With the x87 unit
// set to 53 bits the one rounding is already to double, and those bits are 0.
bool NearestThroughLongDouble(const ScannedDecimal& number, double& value) {
#if LDBL_MANT_DIG == 64
  constexpr int kExactPower = 27;
  if (number.count > kLeadingDigits || number.exponent < -kExactPower ||
      number.exponent > kExactPower) {
    return false;
  }
  const auto digits = static_cast<long double>(number.leadingValue);
  const long double scale =
      kWidePowersOfTen[number.exponent < 0 ? -number.exponent : number.exponent];
  const long double wide = number.exponent < 0 ? digits / scale : digits * scale;
  std::uint64_t significand = 0;
  std::memcpy(&significand, &wide, sizeof significand);
  constexpr std::uint64_t kBelowDouble = 0x7FF;
  constexpr std::uint64_t kHalfway = 0x400;
  if ((significand & kBelowDouble) == kHalfway) return false;
  value = ToDoublePrecision(wide);
  return true;
#else
  (void)number;
  (void)value;
  return false;
#endif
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
  if (double value = 0;
      ExactlyInOneStep(number, value) || NearestThroughLongDouble(number, value)) {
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

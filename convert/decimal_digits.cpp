#include "convert/decimal_digits.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

#include "convert/powers_of_ten.h"

namespace {

// The 17 significant digits of a magnitude as an integer from 10^16 to 10^17 - 1, and the decimal
// exponent of the first.
struct SeventeenDigits {
  std::uint64_t digits;
  int exponent;
};

struct Product {
  std::uint64_t high;
  std::uint64_t low;
};

// The full 128-bit product, from 32-bit halves so that the 32-bit build computes it alike.
Product Multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow = 0xFFFFFFFF;
  const std::uint64_t lowLow = (a & kLow) * (b & kLow);
  const std::uint64_t lowHigh = (a & kLow) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & kLow);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow) + (highLow & kLow);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & kLow)};
}

// Rounds quotient + remainder / divisor to an integer, ties to even, where `above` tells how the
// remainder compares with half the divisor (-1 below, 0 equal, 1 above).
std::uint64_t RoundToEven(std::uint64_t quotient, int above) {
  return above > 0 || (above == 0 && (quotient & 1) != 0) ? quotient + 1 : quotient;
}

int Compare(std::uint64_t a, std::uint64_t b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

SeventeenDigits Normalised(std::uint64_t digits, int exponent) {
  if (digits == kIntegerPowersOfTen[17])
    return {kIntegerPowersOfTen[16], exponent + 1};  // 9.99...5 rounded up
  return {digits, exponent};
}

// An integer magnitude m × 2^e below 2^64.
SeventeenDigits IntegerDigits(std::uint64_t value) {
  int exponent = 0;
  while (exponent < kLargestIntegerPowerOfTen && value >= kIntegerPowersOfTen[exponent + 1])
    ++exponent;
  if (exponent <= 16) return {value * kIntegerPowersOfTen[16 - exponent], exponent};
  const std::uint64_t divisor = kIntegerPowersOfTen[exponent - 16];
  const std::uint64_t quotient = value / divisor;
  const std::uint64_t twiceRemainder = 2 * (value % divisor);  // divisor is at most 1000
  return Normalised(RoundToEven(quotient, Compare(twiceRemainder, divisor)), exponent);
}

// m × 2^-shift × 10^scale as an integer quotient with its rounding; shift from 1 to 63.
std::uint64_t ScaledDigits(std::uint64_t m, int shift, int scale, int& above) {
  const Product product = Multiply(m, kIntegerPowersOfTen[scale]);
  const std::uint64_t quotient = (product.high << (64 - shift)) | (product.low >> shift);
  const std::uint64_t remainder = product.low & ((std::uint64_t{1} << shift) - 1);
  above = Compare(remainder, std::uint64_t{1} << (shift - 1));
  return quotient;
}

// The digits exactly, by integer arithmetic, where the magnitude is normal and m × 10^(16-X)
// fits 128 bits with fewer than 64 bits after the binary point: from 10^-3 to 2^64. Elsewhere
// returns false.
bool ExactSeventeenDigits(double magnitude, SeventeenDigits& result) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto field = static_cast<int>(bits >> 52);
  if (field == 0) return false;
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int e = field - 1075;  // the magnitude is m × 2^e
  if (e >= 0) {
    if (e > 11) return false;
    result = IntegerDigits(m << e);
    return true;
  }
  // The decimal exponent is x or x + 1.
  int exponent = FloorLog10OfPowerOfTwo(e + 52);
  if (16 - exponent > kLargestIntegerPowerOfTen || -e > 63) return false;
  int above = 0;
  std::uint64_t digits = ScaledDigits(m, -e, 16 - exponent, above);
  if (digits >= kIntegerPowersOfTen[17]) digits = ScaledDigits(m, -e, 16 - ++exponent, above);
  result = Normalised(RoundToEven(digits, above), exponent);
  return true;
}

// The digits are written in place, into the one record the caller returns: copies of a record
// just written byte by byte stall on reading it back whole.
void FromInteger(std::uint64_t value, int count, int exponent, DecimalDigits& digits) {
  std::to_chars(digits.digits, digits.digits + count, value);
  digits.count = count;
  digits.exponent = exponent;
}

// The 17 digits rounded to p, 5 or more rounding up.
inline std::uint64_t HalfUpQuotient(std::uint64_t value, std::uint64_t divisor) {
  return value / divisor + (2 * (value % divisor) >= divisor ? 1 : 0);
}

void RoundSeventeen(SeventeenDigits exact, int p, DecimalDigits& digits) {
  // Thirteen digits, those of every double the program shows, divide by a constant, which the
  // compiler turns into a multiplication; a division by a variable costs several times that.
  constexpr int kDoubleTextDigits = 13;
  const std::uint64_t rounded = p == kDoubleTextDigits
                                    ? HalfUpQuotient(exact.digits, kIntegerPowersOfTen[4])
                                    : HalfUpQuotient(exact.digits, kIntegerPowersOfTen[17 - p]);
  if (rounded == kIntegerPowersOfTen[p]) {
    FromInteger(kIntegerPowersOfTen[p - 1], p, exact.exponent + 1, digits);
  } else {
    FromInteger(rounded, p, exact.exponent, digits);
  }
}

// Reads to_chars' scientific text "d.ddde±xx" (the point absent for one digit).
void ReadScientific(const char* text, const char* end, DecimalDigits& digits) {
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') digits.digits[digits.count++] = *c;
  }
  const bool negative = c[1] == '-';
  int exponent = 0;
  for (c += 2; c != end; ++c) exponent = exponent * 10 + (*c - '0');
  digits.exponent = negative ? -exponent : exponent;
}

// Cuts the digits to p, raising the p-th when roundUp; a carry out of the first digit gives 1 and
// zeros and raises the exponent.
void CutDigits(int p, bool roundUp, DecimalDigits& digits) {
  digits.count = p;
  if (!roundUp) return;
  int at = p - 1;
  while (at >= 0 && digits.digits[at] == '9') digits.digits[at--] = '0';
  if (at >= 0) {
    ++digits.digits[at];
  } else {
    digits.digits[0] = '1';
    ++digits.exponent;
  }
}

// The digits past p of the shortest text, read as 17 - p digits (zeros past its end).
std::uint64_t TailAfter(const DecimalDigits& digits, int p) {
  std::uint64_t tail = 0;
  for (int i = p; i < kMaxSignificantDigits; ++i) {
    tail = tail * 10 + static_cast<std::uint64_t>(i < digits.count ? digits.digits[i] - '0' : 0);
  }
  return tail;
}

// The shortest digits that read back as the value lie within half a unit in the last place
// (2^-53 of the value, at most 11.1 units of the 17th digit) of it, and its exact 17-digit
// rounding within half a unit more. Rounding them to P gives what the 17 digits give unless the
// digits past P lie within 12 units of the 17th digit of a half; with at most P digits they are
// the answer themselves, for P <= 15, since the rounding to P removes the difference again.
// Leaves the digits as read when it gives false.
bool RoundedFromShortest(double magnitude, int p, DecimalDigits& digits) {
  if (p > 15 || magnitude < std::numeric_limits<double>::min()) return false;
  char text[40];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  ReadScientific(text, end, digits);
  if (digits.count <= p) return true;
  constexpr std::uint64_t kMargin = 12;
  const std::uint64_t half = 5 * kIntegerPowersOfTen[16 - p];
  const std::uint64_t tail = TailAfter(digits, p);
  if (tail + kMargin >= half && tail <= half + kMargin) return false;
  CutDigits(p, tail > half, digits);
  return true;
}

}  // namespace

DecimalDigits RoundedDigits(double magnitude, int p) {
  DecimalDigits digits{};
  if (SeventeenDigits exact{}; ExactSeventeenDigits(magnitude, exact)) {
    RoundSeventeen(exact, p, digits);
    return digits;
  }
  if (RoundedFromShortest(magnitude, p, digits)) return digits;
  digits = DecimalDigits{};
  char text[40];
  const char* end = std::to_chars(text, text + sizeof text, magnitude,
                                  std::chars_format::scientific, kMaxSignificantDigits - 1)
                        .ptr;
  ReadScientific(text, end, digits);
  CutDigits(p, digits.digits[p] >= '5', digits);
  return digits;
}

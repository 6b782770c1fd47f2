#include "convert/decimal_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "convert/power_of_ten_product.h"
#include "convert/powers_of_ten.h"

namespace {

// The 17 significant digits of a magnitude as an integer from 10^16 to 10^17 - 1, and the decimal
// exponent of the first.
struct SeventeenDigits {
  std::uint64_t digits;
  int exponent;
};

SeventeenDigits Normalised(std::uint64_t digits, int exponent) {
  if (digits == kIntegerPowersOfTen[17])
    return {kIntegerPowersOfTen[16], exponent + 1};  // 9.99...5 rounded up
  return {digits, exponent};
}

// m × 2^e × 10^(16 - exponent) rounded to an integer, ties to even, where every value in the
// scaled product's range (power_of_ten_product.h) rounds alike; else false.
bool ProductDigits(std::uint64_t m, int e, int exponent, std::uint64_t& digits) {
  const ScaledProduct product = ScaleByPowerOfTen(m, 16 - exponent);
  return RoundedShift(product.lower, -(product.binaryExponent + e), digits);
}

// The digits by the scaled product, for every finite magnitude above 0. The estimate of the
// decimal exponent from the binary one is exact or one too small; the digits then come out at
// 10^17 or more and are taken again one power of ten lower. Gives false where the product's range
// holds a halfway point: exact ties, and other values at most about once in 2^66.
bool ProductSeventeenDigits(double magnitude, SeventeenDigits& result) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto field = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = field == 0 ? -1074 : field - 1075;  // the magnitude is m × 2^e
  int exponent = FloorLog10OfPowerOfTwo(e + 63 - std::countl_zero(m));
  std::uint64_t digits = 0;
  if (!ProductDigits(m, e, exponent, digits)) return false;
  if (digits >= kIntegerPowersOfTen[17] && !ProductDigits(m, e, ++exponent, digits)) return false;
  result = Normalised(digits, exponent);
  return true;
}

// "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

void WritePair(std::uint32_t value, char* out) {
  std::memcpy(out, &kDigitPairs[2 * value], 2);
}

// Eight digits of value (below 10^8) as four pairs that depend on value alone, not on each other,
// so that they are formed side by side rather than one after another.
void WriteEight(std::uint32_t value, char* out) {
  const std::uint32_t high = value / 10000;
  const std::uint32_t low = value % 10000;
  WritePair(high / 100, out);
  WritePair(high % 100, out + 2);
  WritePair(low / 100, out + 4);
  WritePair(low % 100, out + 6);
}

// The count digits of value (below 10^count), leading zeros included, ending at end.
void WriteDigits(std::uint64_t value, int count, char* end) {
  constexpr std::uint64_t kEightDigits = 100000000;
  for (; count >= 8; count -= 8) {
    end -= 8;
    WriteEight(static_cast<std::uint32_t>(value % kEightDigits), end);
    value /= kEightDigits;
  }
  auto rest = static_cast<std::uint32_t>(value);
  for (; count >= 2; count -= 2) {
    end -= 2;
    WritePair(rest % 100, end);
    rest /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + rest);
}

// The digits are written in place, into the one record the caller returns: copies of a record
// just written byte by byte stall on reading it back whole.
void FromInteger(std::uint64_t value, int count, int exponent, DecimalDigits& digits) {
  WriteDigits(value, count, digits.digits + count);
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

}  // namespace

DecimalDigits RoundedDigits(double magnitude, int p) {
  DecimalDigits digits{};
  if (SeventeenDigits exact{}; ProductSeventeenDigits(magnitude, exact)) {
    RoundSeventeen(exact, p, digits);
    return digits;
  }
  char text[40];
  const char* end = std::to_chars(text, text + sizeof text, magnitude,
                                  std::chars_format::scientific, kMaxSignificantDigits - 1)
                        .ptr;
  ReadScientific(text, end, digits);
  CutDigits(p, digits.digits[p] >= '5', digits);
  return digits;
}

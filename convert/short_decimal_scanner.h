// The quick scan of the texts that users type: plain ASCII with at most 19 significant digits
// ("8333.33", "  -12.5e-3"), read straight from the bytes. It reads exactly what ScanDecimal
// (decimal_scanner.h) reads through either reader, and gives up wherever that is not plain: a
// byte from 0x80 on among those it looks at (full-width normalisation could make a digit, point,
// sign or space of it) or more digits than one 64-bit integer holds. The caller then scans the
// text again with ScanDecimal. Nothing after the number is looked at.
#pragma once

#include <cstdint>

#include "convert/decimal_scanner.h"

// The number is ±digits × 10^exponent.
struct ShortDecimal {
  bool negative = false;
  bool hasDigits = false;  // a sign or point without any digit is the number 0, unsigned
  std::uint64_t digits = 0;
  std::int64_t exponent = 0;
};

namespace short_decimal_scan {

inline constexpr unsigned char kFirstWideByte = 0x80;

// Digits from c on, added to digits; returns the byte after them. Four positions to a round, each
// with a branch of its own: the length of a run then predicts better than by one loop branch.
inline const unsigned char* AddDigits(const unsigned char* c, std::uint64_t& digits) {
  for (;; c += 4) {
    for (int i = 0; i < 4; ++i) {
      const unsigned digit = c[i] - unsigned{'0'};
      if (digit > 9) return c + i;
      digits = digits * 10 + digit;
    }
  }
}

// The exponent after its letter at c; returns where the number ends, or null where a byte from
// 0x80 on stands where an exponent digit or sign could.
inline const unsigned char* AddExponent(const unsigned char* c, std::int64_t& exponent) {
  const unsigned char* e = c + 1;
  const bool negative = *e == '-';
  if (*e == '+' || *e == '-') ++e;
  if (!decimal_scan::IsDigit(*e)) return *e >= kFirstWideByte ? nullptr : c;
  std::int64_t value = 0;
  for (; decimal_scan::IsDigit(*e); ++e) {
    if (value < decimal_scan::kExponentCap) value = value * 10 + (*e - '0');
  }
  exponent += negative ? -value : value;
  return e;
}

}  // namespace short_decimal_scan

// Fills number and returns true where the text is plain as above; else returns false.
inline bool ScanShortDecimal(const char* text, ShortDecimal& number) {
  using namespace decimal_scan;
  using namespace short_decimal_scan;
  const auto* c = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
  while (IsWhite(*c)) ++c;
  number.negative = *c == '-';
  if (*c == '+' || *c == '-') ++c;
  const unsigned char* const start = c;
  while (*c == '0') ++c;  // leading zeros only place the point
  const unsigned char* first = c;
  c = AddDigits(c, number.digits);
  std::int64_t count = c - first;
  if (*c == '.') {
    const unsigned char* const point = c++;
    if (count == 0) {
      while (*c == '0') ++c;
    }
    first = c;
    c = AddDigits(c, number.digits);
    count += c - first;
    number.exponent = -(c - point - 1);
    number.hasDigits = c - start > 1;
  } else {
    number.hasDigits = c != start;
  }
  if (count > kLeadingDigits) return false;
  if (number.hasDigits && IsExponentLetter(*c)) {
    c = AddExponent(c, number.exponent);
    if (c == nullptr) return false;
  }
  return *c < kFirstWideByte;
}

// Number texts derived from glibc's printf, whose "%.*e" prints the exact decimal digits of a
// double at any precision. The digit strings are rounded here: to 17 digits, then to P with 5
// or more rounding up; single-precision values straight to six digits, halves away from zero
// (subnormal values by the six-digit rounding's own steps, since six digits no longer fit
// there). Shared by the differential test and the exhaustive check; Linux only.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace reference {

// A magnitude as significant digits d1 d2 ... and the decimal exponent of d1.
struct Digits {
  std::string digits;
  int exponent = 0;
};

inline Digits Printed(double magnitude, int significant) {
  char text[1200];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
  Digits result;
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') result.digits += *c;
  }
  result.exponent = std::atoi(c + 1);
  return result;
}

// Significant digits that hold every double (and so every float) exactly.
constexpr int kAllDoubleDigits = 770;
constexpr int kAllFloatDigits = 120;

// The digits needed to round at `cut` digits exactly: 23 printed digits past the cut settle every
// case but a printed tail of exactly 5000..., for which the full expansion is printed.
inline Digits ExactEnough(double magnitude, std::size_t cut, int allDigits) {
  Digits printed = Printed(magnitude, static_cast<int>(cut) + 23);
  const bool printedHalf = printed.digits[cut] == '5' &&
                           printed.digits.find_first_not_of('0', cut + 1) == std::string::npos;
  return printedHalf ? Printed(magnitude, allDigits) : printed;
}

enum class Ties { kUp, kToEven };

// Rounds to n digits; a tail above half rounds up, a tail of exactly half by the tie rule.
inline Digits RoundTo(Digits value, std::size_t n, Ties ties) {
  if (value.digits.size() <= n) {
    value.digits.resize(n, '0');
    return value;
  }
  const std::string tail = value.digits.substr(n);
  value.digits.resize(n);
  const bool half = tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
  bool up = tail[0] >= '5';
  if (half && ties == Ties::kToEven) up = (value.digits.back() - '0') % 2 == 1;
  if (!up) return value;
  std::size_t at = n;
  while (at > 0 && value.digits[at - 1] == '9') value.digits[--at] = '0';
  if (at == 0) {
    value.digits.insert(value.digits.begin(), '1');
    value.digits.pop_back();
    ++value.exponent;
  } else {
    ++value.digits[at - 1];
  }
  return value;
}

inline std::string StripFraction(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

inline std::string Layout(const Digits& d, int p, bool negative) {
  std::string text;
  if (d.exponent < -4 || d.exponent >= p) {
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%03d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    text = StripFraction(d.digits.substr(0, 1) + "." + d.digits.substr(1)) + exponent;
  } else if (d.exponent >= 0) {
    const auto point = static_cast<std::size_t>(d.exponent) + 1;
    text = StripFraction(d.digits.substr(0, point) + "." + d.digits.substr(point));
  } else {
    text = StripFraction("0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') +
                         d.digits);
  }
  return negative ? "-" + text : text;
}

inline std::string SpecialOrEmpty(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = bits >> 63;
  if (std::isinf(value)) return negative ? "-1.#INF" : "1.#INF";
  if (std::isnan(value)) {
    if (bits == 0xFFF8000000000000u) return "-1.#IND";
    const bool quiet = (bits >> 51) & 1;
    return std::string(negative ? "-" : "") + (quiet ? "1.#QNAN" : "1.#SNAN");
  }
  return value == 0 ? "0" : "";
}

inline std::string ReferenceGeneral(double value, int p) {
  if (std::string special = SpecialOrEmpty(value); !special.empty()) return special;
  const Digits seventeen =
      RoundTo(ExactEnough(std::fabs(value), 17, kAllDoubleDigits), 17, Ties::kToEven);
  return Layout(RoundTo(seventeen, static_cast<std::size_t>(p), Ties::kUp), p, std::signbit(value));
}

inline std::string ReferenceFloat(float value) {
  if (std::isnan(value)) return "1.#QNAN";
  if (std::isinf(value) || value == 0) return SpecialOrEmpty(value);
  const double magnitude = std::fabs(value);
  if (magnitude >= 0x1p-126) {
    return Layout(RoundTo(ExactEnough(magnitude, 6, kAllFloatDigits), 6, Ties::kUp), 6, value < 0);
  }
  // Subnormal: a multiple of 1e-44 below 1e-38, of 1e-43 from there on, halves rounding up.
  const Digits exact = Printed(magnitude, kAllFloatDigits);
  const int scale = exact.exponent <= -39 ? 44 : 43;
  const int integerDigits = exact.exponent + scale + 1;
  if (integerDigits < 0) return "0";
  Digits scaled = RoundTo(exact, static_cast<std::size_t>(integerDigits), Ties::kUp);
  if (scaled.digits.empty() || scaled.digits.find_first_not_of('0') == std::string::npos) {
    if (scaled.exponent == exact.exponent) return "0";
    scaled.digits.assign(1, '1');  // rounded up into a new leading digit
  }
  return Layout(RoundTo(scaled, 6, Ties::kUp), 6, value < 0);
}

// The rounding steps of RoundDecimal for 2 decimals, in plain double arithmetic.
inline double ReferenceRoundTwoDecimals(double value) {
  if (value == 0 || std::isnan(value)) return value;
  const double s = std::fabs(value) * 100;
  const double t = s + 1e-12;
  double i = std::trunc(t);
  if (t - i >= 0.5) i += 1;
  const double r = i / 100;
  return std::signbit(value) ? -r : r;
}

inline std::string ReferenceFormatNumber(double value) {
  std::string text = ReferenceGeneral(ReferenceRoundTwoDecimals(value), 13);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text += ".00";
  } else if (text.size() - point - 1 < 2) {
    text.append(2 - (text.size() - point - 1), '0');
  }
  const std::size_t start = text[0] == '-' ? 1 : 0;
  if (text.find_first_not_of("0123456789.", start) != std::string::npos) return text;
  const std::size_t integerEnd = text.find('.');
  std::string grouped(text, 0, start);
  for (std::size_t i = start; i < integerEnd; ++i) {
    if (i > start && (integerEnd - i) % 3 == 0) grouped += ',';
    grouped += text[i];
  }
  return grouped.append(text, integerEnd);
}

}  // namespace reference

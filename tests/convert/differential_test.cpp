// ToText and FormatNumber against texts derived independently from glibc's printf, whose "%.*e"
// prints the exact decimal digits of a double at any precision. The reference rounds those digit
// strings itself: to 17 digits, then to P with 5 or more rounding up; for single-precision
// values straight to six digits, halves away from zero (subnormal values by the six-digit
// rounding's own steps, since six digits no longer fit there).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "convert/decimal_rounding.h"
#include "convert/number_to_text.h"
#include "tests/convert/text_result.h"

namespace {

// A magnitude as significant digits d1 d2 ... and the decimal exponent of d1.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits Printed(double magnitude, int significant) {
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

// The digits needed to round at `cut` digits exactly: 40 printed digits settle every case but a
// printed tail of exactly 5000..., for which the full expansion is printed.
Digits ExactEnough(double magnitude, std::size_t cut, int allDigits) {
  Digits printed = Printed(magnitude, 40);
  const std::string tail = printed.digits.substr(cut);
  if (tail == "5" + std::string(tail.size() - 1, '0')) printed = Printed(magnitude, allDigits);
  return printed;
}

enum class Ties { kUp, kToEven };

// Rounds to n digits; a tail above half rounds up, a tail of exactly half by the tie rule.
Digits RoundTo(Digits value, std::size_t n, Ties ties) {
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

std::string StripFraction(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string Layout(const Digits& d, int p, bool negative) {
  std::string text;
  if (d.exponent < -4 || d.exponent >= p) {
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%03d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    text = StripFraction(d.digits.substr(0, 1) + "." + d.digits.substr(1)) + exponent;
  } else if (d.exponent >= 0) {
    text =
        StripFraction(d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1));
  } else {
    text = StripFraction("0." + std::string(-d.exponent - 1, '0') + d.digits);
  }
  return negative ? "-" + text : text;
}

std::string SpecialOrEmpty(double value) {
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

std::string ReferenceGeneral(double value, int p) {
  if (std::string special = SpecialOrEmpty(value); !special.empty()) return special;
  const Digits seventeen =
      RoundTo(ExactEnough(std::fabs(value), 17, kAllDoubleDigits), 17, Ties::kToEven);
  return Layout(RoundTo(seventeen, p, Ties::kUp), p, std::signbit(value));
}

std::string ReferenceFloat(float value) {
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
    scaled.digits = "1";  // rounded up into a new leading digit
  }
  return Layout(RoundTo(scaled, 6, Ties::kUp), 6, value < 0);
}

// The rounding steps of RoundDecimal for 2 decimals, in plain double arithmetic.
double ReferenceRoundTwoDecimals(double value) {
  if (value == 0 || std::isnan(value)) return value;
  const double s = std::fabs(value) * 100;
  const double t = s + 1e-12;
  double i = std::trunc(t);
  if (t - i >= 0.5) i += 1;
  const double r = i / 100;
  return std::signbit(value) ? -r : r;
}

std::string ReferenceFormatNumber(double value) {
  std::string text = ReferenceGeneral(ReferenceRoundTwoDecimals(value), 13);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text += ".00";
  } else if (text.size() - point - 1 < 2) {
    text.append(2 - (text.size() - point - 1), '0');
  }
  const std::size_t start = text[0] == '-' ? 1 : 0;
  if (text.find_first_not_of("0123456789.", start) != std::string::npos) return text;
  for (std::size_t q = text.find('.'); q >= start + 4; q -= 3) text.insert(q - 3, ",");
  return text;
}

// Values of every magnitude: random bit patterns, decimals that sit on or next to a rounding cut
// of P digits (built from a decimal text, so their doubles are the nearest to the tie), exact
// ties, and short money figures.
class ValueSource {
 public:
  explicit ValueSource(unsigned seed) : random_(20240601 + seed) {}

  double NextDouble(int p) {
    switch (random_() % 4) {
      case 0:
        return RandomBits();
      case 1:
        return NearTie(p, Exponent(300));
      case 2:
        return ExactTie(p);
      default:
        return Money();
    }
  }

  float NextFloat() {
    switch (random_() % 4) {
      case 0:
        return std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
      case 1:
        return static_cast<float>(NearTie(6, Exponent(38)));
      case 2: {
        const float tie = static_cast<float>(ExactTie(6));
        return random_() % 2 ? tie : std::nextafter(tie, random_() % 2 ? 0.0f : 1e30f);
      }
      default:
        return static_cast<float>(Money());
    }
  }

 private:
  double RandomBits() {
    double value;
    do value = std::bit_cast<double>(random_());
    while (!std::isfinite(value));
    return value;
  }

  int Exponent(int range) { return static_cast<int>(random_() % (2 * range + 1)) - range; }

  std::string RandomDigits(int count) {
    std::string digits(1, static_cast<char>('1' + random_() % 9));
    for (int i = 1; i < count; ++i) digits += static_cast<char>('0' + random_() % 10);
    return digits;
  }

  double NearTie(int p, int exponent) {
    const char* tails[] = {"5", "49999999", "50000001", "4999999999999999", "5000000000000001"};
    const std::string text =
        RandomDigits(p) + tails[random_() % 5] + "e" + std::to_string(exponent);
    const double value = std::strtod(text.c_str(), nullptr);
    return random_() % 2 ? value : -value;
  }

  // An integer of p + 1 digits ending in 5, exact in a double, scaled by a power of two.
  double ExactTie(int p) {
    const double tie = std::strtod((RandomDigits(p) + "5").c_str(), nullptr);
    return std::ldexp(tie, static_cast<int>(random_() % 9) - 4);
  }

  double Money() {
    const std::int64_t cents = static_cast<std::int64_t>(random_() % 100000000000);
    const double value = static_cast<double>(cents) / (random_() % 2 ? 100 : 1000);
    return random_() % 4 ? value : -value;
  }

  std::mt19937_64 random_;
};

constexpr int kValues = 1'000'000;

// Runs `check` (value source, index) over kValues values on every core; each worker has its own
// source, seeded by its number. Returns the descriptions of the first mismatches.
template <class Check>
std::vector<std::string> CheckInParallel(Check check) {
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::vector<std::string>> found(workers);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      ValueSource source(w);
      for (int n = static_cast<int>(w); n < kValues; n += static_cast<int>(workers)) {
        if (std::string mismatch = check(source, n); !mismatch.empty() && found[w].size() < 10) {
          found[w].push_back(std::move(mismatch));
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  std::vector<std::string> all;
  for (const auto& list : found) all.insert(all.end(), list.begin(), list.end());
  return all;
}

template <class Value>
std::string Mismatch(Value value, const std::optional<std::string>& actual,
                     const std::string& expected) {
  if (actual == expected) return {};
  std::ostringstream text;
  text << std::hexfloat << value << ": " << actual.value_or("(absent)") << " != " << expected;
  return text.str();
}

TEST(DifferentialTest, DoublesAgainstPrintedDigits) {
  const auto mismatches = CheckInParallel([](ValueSource& source, int) {
    const double value = source.NextDouble(13);
    return Mismatch(value, Take(DoubleToText(value)), ReferenceGeneral(value, 13));
  });
  for (const auto& mismatch : mismatches) ADD_FAILURE() << mismatch;
}

TEST(DifferentialTest, FloatsAgainstPrintedDigits) {
  const auto mismatches = CheckInParallel([](ValueSource& source, int) {
    const float value = source.NextFloat();
    return Mismatch(value, Take(FloatToText(value)), ReferenceFloat(value));
  });
  for (const auto& mismatch : mismatches) ADD_FAILURE() << mismatch;
}

TEST(DifferentialTest, FormatNumberWithTwoDecimalsAndGrouping) {
  const auto mismatches = CheckInParallel([](ValueSource& source, int n) {
    const double value = n % 2 ? source.NextDouble(13) : source.NextDouble(2);
    return Mismatch(value, Take(FormatFixed(value, true, 2, true)), ReferenceFormatNumber(value));
  });
  for (const auto& mismatch : mismatches) ADD_FAILURE() << mismatch;
}

TEST(DifferentialTest, ReferenceAgreesWithTheKnownTexts) {
  EXPECT_EQ(ReferenceGeneral(10000000000005, 13), "1.000000000001e+013");
  EXPECT_EQ(ReferenceGeneral(1.2345678901235, 13), "1.234567890124");
  EXPECT_EQ(ReferenceFloat(123456.5f), "123457");
  EXPECT_EQ(ReferenceFloat(1e-40f), "1e-040");
  EXPECT_EQ(ReferenceFloat(std::bit_cast<float>(3u)), "0");
  EXPECT_EQ(ReferenceFloat(std::bit_cast<float>(4u)), "1e-044");
  EXPECT_EQ(ReferenceFormatNumber(-1234567.891), "-1,234,567.89");
  EXPECT_EQ(ReferenceFormatNumber(1e13), "1e+013.00");
}

}  // namespace

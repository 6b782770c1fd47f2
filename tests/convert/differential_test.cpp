// ToText and FormatNumber against texts derived independently from glibc's printf (see
// printed_reference.h), over a million values of every magnitude each, ties included.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "convert/decimal_rounding.h"
#include "convert/fixed_format.h"
#include "convert/general_format.h"
#include "convert/number_to_text.h"
#include "convert/text_to_number.h"
#include "tests/convert/printed_reference.h"
#include "tests/convert/text_result.h"

namespace {

using reference::ReferenceFloat;
using reference::ReferenceFormatNumber;
using reference::ReferenceGeneral;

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

  // For P from 1 to 17: besides the values above, magnitudes of exactly 18 significant digits
  // (n / 2^t with n odd, n × 5^t of 18 digits: ties at 17 digits), magnitudes a few steps from
  // fixed edges (powers of ten and two, the ends of the double range), and from any power of ten
  // in the range, where the decimal exponent estimated from the binary one is one too small.
  double NextAtAnyPrecision(int p) {
    switch (random_() % 4) {
      case 0:
        return NextDouble(p);
      case 1:
        return EighteenDigits();
      case 2:
        return NearEdge();
      default:
        return NearPowerOfTen();
    }
  }

  // A decimal text as ParseDecimal reads it and strtod reads it alike: up to 25 digits with or
  // without a point, an exponent up to ±40; or a point halfway between two doubles, to 17 to 20
  // significant digits, where a rounding through a wider format would go astray; or either of
  // them anywhere in the double range, subnormal values included.
  std::string NextDecimalText() {
    if (random_() % 3 == 0) return AnywhereInRange();
    if (random_() % 2 == 0) {
      std::string text = RandomDigits(1 + static_cast<int>(random_() % 25));
      if (random_() % 2 == 0) text.insert(random_() % (text.size() + 1), ".");
      if (random_() % 2 == 0) text += "e" + std::to_string(Exponent(40));
      return text;
    }
    const double low =
        std::ldexp(1.0 + static_cast<double>(random_() % (1u << 30)) / 0x1p30, Exponent(60));
    const long double halfway = (static_cast<long double>(low) + std::nextafter(low, 1e300)) / 2;
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", 16 + static_cast<int>(random_() % 4), halfway);
    return text;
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

  int Exponent(int range) {
    return static_cast<int>(random_() % static_cast<unsigned>(2 * range + 1)) - range;
  }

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

  double EighteenDigits() {
    const int t = 3 + static_cast<int>(random_() % 23);
    const double fiveToT = std::pow(5.0, t);
    const auto low = static_cast<std::uint64_t>(std::ceil(1e17 / fiveToT));
    const auto high = static_cast<std::uint64_t>(std::floor(1e18 / fiveToT)) - 1;
    const std::uint64_t n = (low + random_() % (high - low + 1)) | 1;
    return std::ldexp(static_cast<double>(n), -t);
  }

  // 1 to 19 digits with an exponent from -345 to 330, or a double's 17 to 20 digits (a halfway
  // point between two doubles, or a double itself) with an exponent from -1074 to 1023.
  std::string AnywhereInRange() {
    if (random_() % 2 == 0) {
      return RandomDigits(1 + static_cast<int>(random_() % 19)) + "e" +
             std::to_string(static_cast<int>(random_() % 676) - 345);
    }
    const double low = std::ldexp(1.0 + static_cast<double>(random_() % (1u << 30)) / 0x1p30,
                                  static_cast<int>(random_() % 2098) - 1074);
    long double point = low;
    if (random_() % 2 == 0) point = (point + std::nextafter(low, 1e300)) / 2;
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", 16 + static_cast<int>(random_() % 4), point);
    return text;
  }

  double NearPowerOfTen() {
    const std::string power = "1e" + std::to_string(static_cast<int>(random_() % 632) - 323);
    double value = std::strtod(power.c_str(), nullptr);
    const int steps = static_cast<int>(random_() % 9) - 4;
    for (int i = 0; i < std::abs(steps); ++i)
      value = std::nextafter(value, steps < 0 ? 0.0 : 1e300);
    return value;
  }

  double NearEdge() {
    const double edges[] = {1e-3,
                            0x1p-10,
                            0x1p-9,
                            1,
                            1e16,
                            1e17,
                            0x1p53,
                            1e19,
                            0x1p63,
                            0x1p64,
                            1e20,
                            1e-4,
                            1e-7,
                            0x1p23,
                            0x1p-1022,
                            0x1p-1074,
                            0x1.fffffffffffffp1023};
    double value = edges[random_() % std::size(edges)];
    const int steps = static_cast<int>(random_() % 9) - 4;
    for (int i = 0; i < std::abs(steps); ++i)
      value = std::nextafter(value, steps < 0 ? 0.0 : 1e300);
    return value;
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

TEST(DifferentialTest, GeneralFormAtEveryPrecision) {
  const auto mismatches = CheckInParallel([](ValueSource& source, int n) {
    const int p = 1 + n % 17;
    const double value = source.NextAtAnyPrecision(p);
    char text[kGeneralTextCapacity];
    FormatGeneral(value, p, text);
    return Mismatch(value, std::optional<std::string>(text), ReferenceGeneral(value, p));
  });
  for (const auto& mismatch : mismatches) ADD_FAILURE() << mismatch;
}

TEST(DifferentialTest, DecimalTextsAgainstStrtod) {
  const auto mismatches = CheckInParallel([](ValueSource& source, int) {
    const std::string text = source.NextDecimalText();
    const double actual = ParseDecimal(text.c_str());
    const double expected = std::strtod(text.c_str(), nullptr);
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected))
      return std::string();
    std::ostringstream mismatch;
    mismatch << text << ": " << std::hexfloat << actual << " != " << expected;
    return mismatch.str();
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

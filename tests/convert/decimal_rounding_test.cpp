/*
 * Checks decimal rounding twice: RoundToDecimals on plain doubles, and RoundDecimal through tagged
 * records with an optional count of decimals. Halves go away from zero after a small nudge that
 * makes up for decimals a double cannot hold exactly. Negative counts round to tens, hundreds and
 * so on.
 */
#include "convert/decimal_rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Comparing bits tells -0.0 from 0.0, which compare equal as doubles.
std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

// The nudge is bounded from both sides: 2.4999999999995, 5e-13 below the half, rounds to 3, while
// 2.499999999998, 2e-12 below, stays at 2. With 1e307 and 2 decimals the scaled value would be
// 1e309, beyond a double, so infinity is expected.
TEST(RoundDecimalTest, RoundsHalvesAwayFromZeroAfterTheNudge) {
  struct Case {
    double value;
    std::int32_t decimals;
    double expected;
    const char* why;
  } const cases[] = {
      {1.005, 2, 1.01, "held below 1.005; the nudge lifts it"},
      {2.675, 2, 2.68, "held below 2.675"},
      {0.125, 2, 0.13, "an exact half"},
      {0.0065, 2, 0.01, "the monthly rate"},
      {2.5, 0, 3, "half away from zero"},
      {-2.5, 0, -3, "half away from zero, negative"},
      {2.4999999999995, 0, 3, "the nudge reaches the half"},
      {2.499999999998, 0, 2, "too far below for the nudge"},
      {1234.5678, 1, 1234.6, "one decimal"},
      {1234.5678, -2, 1200, "to hundreds"},
      {1250, -2, 1300, "half a hundred"},
      {-1250, -2, -1300, "half a hundred, negative"},
      {-0.004, 2, -0.0, "a negative value rounding to zero keeps its sign"},
      {1e20, 2, 1e20, "no fraction left"},
      {1e307, 2, kInfinity, "the scaled magnitude overflows"},
      {kInfinity, 2, kInfinity, "infinity passes"},
      {-kInfinity, -3, -kInfinity, "negative infinity passes"},
      {0.0, 5, 0.0, "zero passes"},
      {-0.0, 5, -0.0, "negative zero passes"},
      {1.5, 400, 1.5, "more decimals than a double has"},
      {1e-310, 320, 1e-310, "a subnormal at 320 decimals"},
      {4e-320, 319, 0, "rounded away at 319 decimals"},
      {1.5, 5000, 1.5, "every double has fewer decimals"},
      {2.0, 308, kInfinity, "the scaled magnitude still overflows at 308 decimals"},
      {2.0, 309, 2.0, "from 309 decimals the scale no longer overflows"},
      {0.125, 1000, 0.125, "an exact value is kept"},
      {1e308, -308, 1e308, "to 10^308"},
      {1e308, -309, 0, "beyond: nothing is left"},
      {-7, INT32_MIN, -0.0, "the smallest count"},
      {7, INT32_MAX, 7, "the largest count"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bits(RoundToDecimals(c.value, c.decimals)), Bits(c.expected))
        << c.why << ": " << c.value << " to " << c.decimals << " gives "
        << RoundToDecimals(c.value, c.decimals);
  }
  EXPECT_TRUE(std::isnan(RoundToDecimals(std::nan(""), 2)));
}

TEST(RoundDecimalTest, CallingFormTreatsKindZeroAsLeftOut) {
  // Had the 2 been used, 1234.5 would come back unchanged; left out, the count is 0 and the half
  // rounds up to 1235.
  const TaggedValue leftOut[] = {MakeDouble(1234.5), {2, 0, kNoKind}};  // value ignored
  TaggedValue result{};
  RoundDecimal(&result, 2, leftOut);
  EXPECT_EQ(GetDouble(result), 1235);
  EXPECT_EQ(result.kind, kNoKind);

  const TaggedValue given[] = {MakeDouble(1234.5678), MakeInteger(-2)};
  result = {};
  RoundDecimal(&result, 2, given);
  EXPECT_EQ(GetDouble(result), 1200);
  EXPECT_EQ(result.kind, kNoKind);

  // The sign bit is set as well, so a NaN rebuilt along the way would be likely to differ.
  const TaggedValue nan[] = {MakeDouble(-std::nan("")), MakeInteger(2)};
  result = {};
  RoundDecimal(&result, 2, nan);
  EXPECT_EQ(Bits(GetDouble(result)), Bits(-std::nan(""))) << "a NaN comes back bit for bit";
}

}  // namespace

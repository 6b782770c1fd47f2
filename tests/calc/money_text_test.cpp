#include "calc/money_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "convert/block_heap.h"
#include "convert/fixed_format.h"

namespace {

std::string Written(double value) {
  char text[kMoneyTextCapacity];
  const int length = WriteMoneyText(value, text);
  EXPECT_EQ(std::string(text).size(), static_cast<std::size_t>(length));
  return text;
}

std::string Formatted(double value) {
  char* text = FormatFixed(value, true, 2, true);
  std::string copy = text;
  ReleaseBlock(text);
  return copy;
}

// Where the cents path meets the rounding, the sign, the grouping and FormatFixed's own path.
// clang-format off
const double kEdges[] = {
  0.0, -0.0, 0.004, -0.004, 0.005, -0.005, 0.015, 1.005, 2.675, 0.125, -0.125,
  999.995, 999.994999, 1000, 123456.785, 8.98f, 0.65f, 107.80f, 117.28f, 14479.0f,
  99999999999.99, 99999999999.994, 99999999999.995, 1e11, -1e11, 1e11 - 0.01, 123456789012.34,
  1e13, 1e15, 1e20, 3.4e38, 1.7976931348623157e308, 5e-324, 1e-5,
  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
  std::numeric_limits<double>::quiet_NaN(),
};
// clang-format on

TEST(MoneyText, EdgesAreFormatFixedsText) {
  for (const double value : kEdges) {
    EXPECT_EQ(Written(value), Formatted(value)) << value;
  }
}

// Every kind of figure a plan can show: floats of cents, their products with counts, random
// magnitudes and random bits.
TEST(MoneyText, ManyValuesAreFormatFixedsText) {
  std::mt19937_64 random(20241218);
  std::uniform_int_distribution<std::int64_t> cents(-10'000'000'000'000, 10'000'000'000'000);
  std::uniform_real_distribution<double> exponent(-3, 14);
  int mismatches = 0;
  for (int i = 0; i < 300'000 && mismatches < 10; ++i) {
    const double fromCents = static_cast<double>(cents(random)) / 100;
    const double magnitude = std::pow(10.0, exponent(random)) * (i % 2 == 0 ? 1 : -1);
    const double fromBits = std::bit_cast<double>(random());
    const float figure = static_cast<float>(fromCents);
    for (const double value : {fromCents, magnitude, fromBits, static_cast<double>(figure),
                               static_cast<double>(figure) * (i % 2000)}) {
      const std::string written = Written(value);
      const std::string formatted = Formatted(value);
      if (written != formatted) {
        ++mismatches;
        ADD_FAILURE() << std::hexfloat << value << ": " << written << " != " << formatted;
      }
    }
  }
}

}  // namespace

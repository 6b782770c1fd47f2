#include "calc/money_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "calc/plan_calculation.h"
#include "calc/plan_schedule.h"
#include "convert/block_heap.h"
#include "convert/fixed_format.h"

namespace {

std::string Written(double value) {
  char text[kMoneyTextCapacity];
  const int length = WriteMoneyText(value, text);
  EXPECT_EQ(std::string(text).size(), static_cast<std::size_t>(length));
  return text;
}

// What the summaries' formatter writes: every money text must be these bytes.
std::string Formatted(double value) {
  char* text = FormatFixed(value, true, 2, true);
  std::string copy(text != nullptr ? text : "");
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

// The details write their money texts from cents directly.
std::string MoneyText(std::int64_t cents) {
  std::string text;
  AppendMoney(text, cents, true);
  return text;
}

TEST(MoneyText, SameBytesAsTheFormatter) {
  for (std::int64_t cents = -200'000; cents <= 200'000; ++cents) {
    ASSERT_EQ(MoneyText(cents), Formatted(static_cast<double>(cents) / 100)) << cents;
  }
  // Every magnitude up to the limit of 1e11 yuan, with varied digits.
  std::uint64_t state = 1;
  for (int i = 0; i < 200'000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const auto cents = static_cast<std::int64_t>((state >> 11) % 10'000'000'000'000u) >> (i % 40);
    ASSERT_EQ(MoneyText(cents), Formatted(static_cast<double>(cents) / 100)) << cents;
  }
  ASSERT_EQ(MoneyText(9'999'999'999'999), Formatted(99'999'999'999.99));
}

TEST(MoneyText, PlainForTheCsv) {
  std::string text;
  AppendMoney(text, -123456789, false);
  EXPECT_EQ(text, "-1234567.89");
}

// The three-term rows and the totals show the plan's figures as the repayment summary does.
TEST(PlanSchedule, CentsAreTheSummaryFigures) {
  for (double amount = 0.01; amount < 8e10; amount *= 1.0137) {
    char digits[32];
    const std::string amountText(digits, std::to_chars(digits, digits + sizeof digits, amount).ptr);
    for (const std::int32_t term : {12, 18, 24}) {
      const PlanState plan = CalculatePlan(amountText.c_str(), term);
      const PlanSchedule schedule = ScheduleOfPlan(plan);
      if (schedule.listing != PlanListing::listed) continue;
      ASSERT_EQ(MoneyText(schedule.monthlyTotal), Formatted(plan.monthlyTotal)) << amountText;
      ASSERT_EQ(MoneyText(schedule.totalFee), Formatted(plan.totalFee)) << amountText;
      ASSERT_EQ(MoneyText(schedule.totalRepayment), Formatted(plan.totalRepayment)) << amountText;
      ASSERT_EQ(MoneyText(schedule.rows[0].principal), Formatted(plan.monthlyPrincipal))
          << amountText;
      ASSERT_EQ(MoneyText(schedule.rows[0].fee), Formatted(plan.monthlyFee)) << amountText;
    }
  }
}

}  // namespace

/*
 * Runs FormatNumber on tagged arguments and compares the text it leaves in the result record, from
 * fixed decimals and grouping to very long padding. Most checks go through one helper, which packs
 * the number, the decimals and the grouping flag into an argument array and takes the text back
 * out. The last two tests step outside the table, one making the heap refuse a block, the other
 * building the decimals record by hand.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string>

#include "convert/fixed_format.h"
#include "tests/convert/text_result.h"
#include "tests/support/counting_heap.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// INT32_MIN serves as the mark because no row needs it as a count; zero and negative counts are
// real inputs, as in 1250 with -2 decimals.
constexpr std::int32_t kLeftOut = INT32_MIN;  // marks the decimals as left out in the table

// Grouping stays an integer all the way to MakeBoolean, so that a row can pass 2 and not just 0 or
// 1.
std::optional<std::string> Formatted(double value, std::int32_t decimals, std::int32_t grouping) {
  const TaggedValue arguments[] = {MakeDouble(value),
                                   decimals == kLeftOut ? MakeLeftOut() : MakeInteger(decimals),
                                   MakeBoolean(grouping)};
  TaggedValue result{};
  FormatNumber(&result, 3, arguments);
  // The record starts zeroed and its kind must still be kNoKind afterwards: the text comes back
  // through the reference alone.
  EXPECT_EQ(result.kind, kNoKind);
  return TakeReference(result);
}

TEST(FormatNumberTest, FixedDecimalsAndThousandsSeparators) {
  struct Case {
    double value;
    std::int32_t decimals;
    std::int32_t grouping;
    const char* expected;
  } const cases[] = {
      {8333.333, 2, 1, "8,333.33"},
      {660, 2, 1, "660.00"},
      {107920, 2, 1, "107,920.00"},
      {1234567.891, 2, 1, "1,234,567.89"},
      {999.995, 2, 1, "1,000.00"},
      {-1234.5, 2, 1, "-1,234.50"},
      {-999, 2, 1, "-999.00"},
      {-1000, 2, 1, "-1,000.00"},
      {0.004, 2, 1, "0.00"},
      {-0.004, 2, 1, "0.00"},
      {1234.5678, 2, 0, "1234.57"},
      {1234.5, kLeftOut, 1, "1,234.5"},
      {1234.5, 0, 1, "1,235"},
      {1250, -2, 1, "1,300"},
      {1e12, 2, 1, "1,000,000,000,000.00"},
      {123456789012.345, 2, 1, "123,456,789,012.40"},
      {1e13, 2, 1, "1e+013.00"},
      {1e-5, 6, 1, "1e-005.000000"},
      {kInfinity, 2, 1, "1.#INF"},
      {kInfinity, 6, 1, "1.#INF00"},  // special texts are padded like any other
      {1234567, 2, 2, "1234567.00"},  // grouping only for exactly 1
      {123, 2, 1, "123.00"},
      {-123456, kLeftOut, 1, "-123,456"},
      {0.5, kLeftOut, 0, "0.5"},
      // Up to four decimals and thirteen digits the text is written from the rounded units;
      // these sit at the edges of that: leading zeros, one to four decimals, the last figure that
      // fits and the first that does not.
      {0.05, 2, 1, "0.05"},
      {-0.05, 2, 1, "-0.05"},
      {0.0001, 4, 1, "0.0001"},
      {-0.00004, 4, 1, "0.0000"},
      {1234567.891, 3, 1, "1,234,567.891"},
      {1234567.891, 1, 0, "1234567.9"},
      {99999999999.99, 2, 1, "99,999,999,999.99"},
      {999999999999.9, 1, 1, "999,999,999,999.9"},
      {999999999999.99, 2, 1, "1,000,000,000,000.00"},
      {-99999999999.99, 2, 1, "-99,999,999,999.99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Formatted(c.value, c.decimals, c.grouping), c.expected)
        << c.value << " with " << c.decimals << " decimals";
  }
}

TEST(FormatNumberTest, AnyCountOfDecimalsIsFullyPadded) {
  // Past 180 decimals a fixed 200-byte area would overflow; the text grows instead.
  for (const std::int32_t decimals : {180, 181, 300, 5000}) {
    const auto text = Formatted(1234.5, decimals, 1);
    // An absent text ends the test here, before the lines below dereference it.
    ASSERT_TRUE(text);
    const std::string expectedStart = "1,234.5";
    EXPECT_EQ(text->substr(0, expectedStart.size()), expectedStart) << decimals;
    // The characters after the point are counted by position; with 180 decimals the 5 is followed
    // by 179 zeros.
    EXPECT_EQ(text->size() - text->find('.') - 1, static_cast<std::size_t>(decimals)) << decimals;
    EXPECT_EQ(text->find_first_not_of('0', expectedStart.size()), std::string::npos) << decimals;
  }
}

TEST(FormatNumberTest, ARefusedBlockGoesToTheFailureHandler) {
  // The request of 2,000,003 bytes is larger than the 1 << 20 = 1,048,576 given here.
  ScopedTestHeap heap(1 << 20);
  // The handler is a lambda without captures, so it can reach this variable only because it is
  // static.
  static std::uint32_t refused = 0;
  InstallHeapFailureHandler([](std::uint32_t size) {
    refused = size;
    throw std::bad_alloc();
  });
  EXPECT_THROW(Formatted(0, 2000000, 0), std::bad_alloc);
  EXPECT_EQ(refused, 2000000u + 3) << "0, the point, the zeros and the terminating zero";
  // The exception leaves through FormatNumber, which must not keep a block allocated on that path.
  EXPECT_EQ(testHeap.live, 0);
}

// The first word holds 1; if it were read as a count, the text would be 1,234.6.
TEST(FormatNumberTest, DecimalsOfKindZeroAreLeftOutWhateverTheirValue) {
  const TaggedValue arguments[] = {MakeDouble(1234.56), {1, 0, kNoKind}, MakeBoolean(1)};
  TaggedValue result{};
  FormatNumber(&result, 3, arguments);
  EXPECT_EQ(TakeReference(result), "1,234.56");
}

}  // namespace

// Pasted texts of 10 MB convert in linear time, and every path leaves the heap as it found it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <new>
#include <string>

#include "convert/cp936_literal.h"
#include "convert/fixed_format.h"
#include "convert/full_width.h"
#include "convert/number_to_text.h"
#include "convert/text_to_number.h"
#include "tests/convert/text_result.h"
#include "tests/support/counting_heap.h"

namespace {

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

// Well under a second in an optimised build; unoptimised and sanitized builds run several times
// slower, and there the bound only shows that the time is linear (a quadratic pass over 10 MB
// would take hours).
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr double kSecondsPerConversion = 0.5;
#else
constexpr double kSecondsPerConversion = 5.0;
#endif

template <class Conversion>
auto Timed(Conversion conversion) {
  const auto start = std::chrono::steady_clock::now();
  auto result = conversion();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed.count(), kSecondsPerConversion) << "a 10 MB paste must convert at once";
  return result;
}

class LargeTextTest : public testing::Test {
 protected:
  void ExpectQuick(const std::string& text, float number, std::int32_t integer) {
    EXPECT_EQ(Timed([&] { return TextToNumber(text.c_str()); }), number);
    EXPECT_EQ(Timed([&] { return TextToInteger(text.c_str()); }), integer);
    EXPECT_TRUE(Timed([&] { return Take(NormaliseFullWidth(text.c_str())); }).has_value());
  }
};

TEST_F(LargeTextTest, Digits) {
  ExpectQuick(std::string(kTenMegabytes, '9'), std::numeric_limits<float>::infinity(),
              static_cast<std::int32_t>(0xFFFFFFFFu));  // 10^n - 1 wraps to -1 modulo 2^32
}

TEST_F(LargeTextTest, FractionDigits) {
  ExpectQuick("0." + std::string(kTenMegabytes, '0') + "1", 0, 0);
  ExpectQuick("1." + std::string(kTenMegabytes, '3'), 1.3333334f, 1);
}

TEST_F(LargeTextTest, ExponentDigits) {
  ExpectQuick("1e" + std::string(kTenMegabytes, '9'), std::numeric_limits<float>::infinity(), 1);
  ExpectQuick("1e-" + std::string(kTenMegabytes, '9'), 0, 1);
  // Ten million zeros first: the exponent's value is small again.
  ExpectQuick("1e" + std::string(kTenMegabytes, '0') + "2", 100, 1);
}

TEST_F(LargeTextTest, FullWidthDigitsAndSpaces) {
  std::string wide;
  for (std::size_t i = 0; i < kTenMegabytes / 2; ++i) wide += "　"_cp936;
  ExpectQuick(wide + "２"_cp936, 2, 2);
  std::string digits;
  for (std::size_t i = 0; i < kTenMegabytes / 2; ++i) digits += "１"_cp936;
  ExpectQuick(digits, std::numeric_limits<float>::infinity(),
              -954437177);  // the repunit wraps to -1/9 modulo 2^32
}

TEST(HeapTest, ConversionsReleaseEverythingTheyTake) {
  ScopedTestHeap heap;
  EXPECT_EQ(TextToNumber("１２"_cp936), 12);
  EXPECT_EQ(TextToInteger("  １２"_cp936), 12);
  EXPECT_EQ(testHeap.allocations, 0) << "parsing reads the text in place";
  EXPECT_EQ(Take(DoubleToText(1.5)), "1.5");
  EXPECT_EQ(Take(FloatToText(2.5f)), "2.5");
  EXPECT_EQ(Take(IntegerToText(-3)), "-3");
  EXPECT_EQ(Take(FormatFixed(1234.5, true, 2, true)), "1,234.50");
  EXPECT_EQ(Take(NormaliseFullWidth("１"_cp936)), "1");
  EXPECT_EQ(testHeap.allocations, 5) << "one block per text";
  EXPECT_EQ(testHeap.live, 0);
}

TEST(HeapTest, TheFailureHandlerGetsTheRequestedSize) {
  ScopedTestHeap heap(4);
  static std::uint32_t requested = 0;
  InstallHeapFailureHandler([](std::uint32_t size) {
    requested = size;
    throw std::bad_alloc();
  });
  EXPECT_THROW(ReleaseBlock(DoubleToText(-1.25)), std::bad_alloc);
  EXPECT_EQ(requested, 6u) << "-1.25 and its terminating zero";
  EXPECT_THROW(ReleaseBlock(NormaliseFullWidth("abcdef")), std::bad_alloc);
  EXPECT_EQ(requested, 7u + 128) << "the source length, its zero and the reserve";
  EXPECT_EQ(testHeap.live, 0);
}

TEST(HeapTest, WithoutAHandlerARefusalAborts) {
  EXPECT_DEATH(
      {
        ScopedTestHeap heap(0);
        ReleaseBlock(AllocateBlock(1));
      },
      "");
}

}  // namespace

/*
 * Checks the conversion of tagged values of many kinds to text, and the rounding, general-format,
 * date and copying routines on their own. Conversions through ToText share one helper that passes
 * a single argument and takes the text from the result record. An absent text is told apart from
 * an empty one throughout by an optional string. Values whose exact bits matter, such as NaNs and
 * subnormals, are built from bit patterns, and tests that count allocations install the counting
 * heap first.
 */
#include "convert/number_to_text.h"
#include "convert/date_time.h"
#include "convert/fixed_format.h"
#include "convert/general_format.h"
#include "convert/six_digit_rounding.h"
#include "convert/text_copy.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "convert/cp936_literal.h"
#include "tests/convert/text_result.h"
#include "tests/support/counting_heap.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Expects an empty optional when the record holds no text, so table rows can use std::nullopt for
// kinds that have none.
std::optional<std::string> TextOf(const TaggedValue& value) {
  TaggedValue result{};
  ToText(&result, 1, &value);
  EXPECT_EQ(result.kind, kNoKind);
  return TakeReference(result);
}

// Plain notation holds while the decimal exponent is from -4 to 5. The choice follows the
// rounding: 999999.5 rounds to 1000000, whose exponent is 6, and so appears as 1e+006.
TEST(ToTextTest, SinglePrecisionShowsSixDigits) {
  struct Case {
    float value;
    const char* expected;
  } const cases[] = {
      {833.33f, "833.33"},
      {8.33f, "8.33"},
      {0.1f, "0.1"},
      {0.0001f, "0.0001"},
      {1e-5f, "1e-005"},
      {123456.5f, "123457"},  // needs the wide intermediate: in doubles it gives 123456
      {999999.5f, "1e+006"},
      {1234567.0f, "1.23457e+006"},
      {16777217.0f, "1.67772e+007"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {-8.33f, "-8.33"},
      {1e-40f, "1e-040"},
      {std::bit_cast<float>(0x00000001u), "0"},  // the three smallest subnormal values give 0
      {std::bit_cast<float>(0x00000003u), "0"},
      {std::bit_cast<float>(0x00000004u), "1e-044"},
      {std::numeric_limits<float>::infinity(), "1.#INF"},
      {-std::numeric_limits<float>::infinity(), "-1.#INF"},
      {std::bit_cast<float>(0xFFC00000u), "1.#QNAN"},  // the default NaN
      {std::bit_cast<float>(0x7F800001u), "1.#QNAN"},  // signalling
      {std::bit_cast<float>(0xFFFFFFFFu), "1.#QNAN"},
      {3.4028235e38f, "3.40282e+038"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextOf(MakeFloat(c.value)), c.expected) << c.value;
}

// Three steps of 2^-149 are about 4.2e-45 and four are about 5.6e-45. Rounded to multiples of
// 1e-44, the first falls to 0 and the second rises to 1e-44.
TEST(ToTextTest, RoundToSixDigitsKeepsHalvesAndSubnormals) {
  EXPECT_EQ(RoundToSixDigits(123456.5f), 123457);
  EXPECT_EQ(RoundToSixDigits(-123456.5f), -123457);
  EXPECT_EQ(RoundToSixDigits(0.5f), 0.5);
  EXPECT_EQ(RoundToSixDigits(std::bit_cast<float>(0x00000003u)), 0);
  EXPECT_EQ(RoundToSixDigits(std::bit_cast<float>(0x00000004u)), 1e-44);
  const double nan = RoundToSixDigits(std::bit_cast<float>(0xFFC00000u));
  EXPECT_TRUE(std::isnan(nan));
  EXPECT_FALSE(std::signbit(nan)) << "a NaN loses its sign";
  EXPECT_EQ(RoundToSixDigits(-std::numeric_limits<float>::infinity()), -kInfinity);
}

// Far from 1 the scale 10^(k-5) has no exact wide form, and forming the product in two wide
// roundings before the one to double missed the nearest double by one unit in the last place.
TEST(ToTextTest, RoundToSixDigitsGivesTheNearestDouble) {
  struct Case {
    std::uint32_t bits;
    double expected;  // the literal is the nearest double to the six-digit decimal
  } const cases[] = {
      {0x8FA42784u, -1.61869e-29}, {0x122A5752u, 5.37502e-28}, {0x0DE8B2B3u, 1.43411e-30},
      {0xE9F21CE6u, -3.65871e25},  {0x71ADDB96u, 1.7218e30},   {0x77509342u, 4.23041e33},
      {0xFD378AD7u, -1.52481e37},  {0x00000004u, 1e-44},       {0x80000001u, -0.0},
  };
  for (const auto& c : cases) {
    const double rounded = RoundToSixDigits(std::bit_cast<float>(c.bits));
    // The bits are compared because == would accept 0.0 for -0.0, which the last row must tell
    // apart, and a printed value could hide a difference in the last place.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(c.expected))
        << std::hex << c.bits << std::dec << ": " << rounded << " for " << c.expected;
  }
}

// With thirteen digits, plain notation reaches exponent 12, so 1e12 is written out and 1e15 is
// not. The exponent is taken after rounding: 0.00009999999999999995 becomes 0.0001 and stays plain
// instead of turning into a text with e-005.
TEST(ToTextTest, DoublePrecisionShowsThirteenDigits) {
  struct Case {
    double value;
    const char* expected;
  } const cases[] = {
      {9, "9"},
      {8333.333333333334, "8333.333333333"},
      {0.1 + 0.2, "0.3"},
      {1e12, "1000000000000"},
      {1e15, "1e+015"},
      {123456789012345, "1.234567890123e+014"},
      {10000000000005, "1.000000000001e+013"},  // the half rounds up
      {1e-5, "1e-005"},
      {-0.0, "0"},
      {-1e-300, "-1e-300"},
      {1e100, "1e+100"},
      {0.0001, "0.0001"},
      {9999999999999.5, "1e+013"},  // the carry raises the exponent
      {0.00009999999999999995, "0.0001"},
      {5e-324, "4.940656458412e-324"},
      {1.7976931348623157e308, "1.797693134862e+308"},
      {kInfinity, "1.#INF"},
      {-kInfinity, "-1.#INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextOf(MakeDouble(c.value)), c.expected) << c.value;
}

// NaNs are built in the record's words: passed as a double, the x87 unit of the 32-bit build
// would quiet a signalling NaN on the way.
TaggedValue DoubleWithBits(std::uint64_t bits) {
  // The low word comes first: 0xFFF8000000000000 is stored as 0 and then 0xFFF80000.
  return {static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32), kDoubleKind};
}

// The top fraction bit separates quiet from signalling NaNs. The quiet one with the sign set and
// all other fraction bits zero has a text of its own, -1.#IND; one more bit, as in
// 0xFFF8000000000001, makes it -1.#QNAN.
TEST(ToTextTest, NaNsAreToldByTheirBits) {
  struct Case {
    std::uint64_t bits;
    const char* expected;
  } const cases[] = {
      {0xFFF8000000000000u, "-1.#IND"},  // the default NaN
      {0x7FF8000000000000u, "1.#QNAN"}, {0xFFF8000000000001u, "-1.#QNAN"},
      {0x7FF0000000000001u, "1.#SNAN"}, {0xFFF7FFFFFFFFFFFFu, "-1.#SNAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextOf(DoubleWithBits(c.bits)), c.expected) << std::hex << c.bits;
    // Two decimals add no zeros, because these texts already have four or five characters after
    // the point.
    const TaggedValue arguments[] = {DoubleWithBits(c.bits), MakeInteger(2), MakeBoolean(1)};
    TaggedValue result{};
    FormatNumber(&result, 3, arguments);
    EXPECT_EQ(TakeReference(result), c.expected) << "FormatNumber of " << std::hex << c.bits;
  }
}

// The digit after the cut decides, and a 5 rounds up: 2.5 at one digit gives 3. For 0.15 the
// seventeen digits are 14999999999999999, so the 4 is cut and 0.1 remains. The digit count also
// limits plain notation: 100 has exponent 2, too large for two digits, and becomes 1e+002.
TEST(FormatGeneralTest, RoundsTheSeventeenDigitStringToP) {
  struct Case {
    double value;
    int digits;
    const char* expected;
  } const cases[] = {
      {0.1234567890123449, 13, "0.1234567890123"},  // the 14th digit 4 cuts
      // Held as 0.12345678901234499736, whose 17 digits 1.2345678901234500 round up at 13.

      {1.2345678901234567, 16, "1.234567890123457"},
      {2.5, 1, "3"},
      {0.15, 1, "0.1"},  // held as 0.1499999999999999944
      {1.0 / 3, 17, "0.33333333333333331"},
      {123456, 6, "123456"},
      {1234567, 7, "1234567"},
      {100, 2, "1e+002"},
  };
  for (const auto& c : cases) {
    // FormatGeneral writes into the caller's array, so no heap text has to be taken back here.
    char text[kGeneralTextCapacity];
    FormatGeneral(c.value, c.digits, text);
    EXPECT_STREQ(text, c.expected) << c.value;
  }
}

// An array block: a count of dimensions, a count of elements, then the elements.
std::vector<unsigned char> ArrayBlock(std::uint32_t dimensions, std::uint32_t count,
                                      const void* elements, std::size_t size) {
  // Two 4-byte counts precede the elements, which therefore start at offset 8.
  std::vector<unsigned char> block(8 + size);
  std::memcpy(block.data(), &dimensions, 4);
  std::memcpy(block.data() + 4, &count, 4);
  // The empty array passes a null pointer, which memcpy must not receive even for zero bytes.
  if (size != 0) std::memcpy(block.data() + 8, elements, size);
  return block;
}

// A null reference stands for an absent array, as opposed to a block whose element count is 0.
TaggedValue Referring(std::uint32_t kind, const void* reference) {
  TaggedValue value{0, 0, kind};
  SetReference(value, reference);
  return value;
}

TEST(ToTextTest, OtherKinds) {
  ScopedTestHeap heap;
  // The low 16 bits are all ones and the rest are zero, so -1 appears only if the value is widened
  // from 16 bits with its sign.
  TaggedValue shortValue{0xFFFF, 0, kShortKind};
  TaggedValue byteValue{0x1FF, 0, kByteKind};  // only the lowest byte counts
  TaggedValue longValue{0, 0, kLongKind};
  // The smallest value has no positive counterpart in 64 bits, so simply negating it before
  // writing digits would overflow.
  SetInt64(longValue, INT64_MIN);
  TaggedValue date{0, 0, kDateTimeKind};
  SetDouble(date, 45000.5);
  const unsigned char bytes[] = {0x41, 0x42, 0x00, 0x43};
  const auto byteArray = ArrayBlock(1, 4, bytes, 4);
  const auto emptyByteArray = ArrayBlock(1, 0, nullptr, 0);
  // In little-endian order 65 is stored as 41 00 00 00, so the text ends after the A and the 66 is
  // not reached.
  const std::int32_t integers[] = {65, 66};
  const auto integerArray = ArrayBlock(1, 2, integers, sizeof integers);
  // With no zero byte to stop at, the length must come from the block: one element of four bytes.
  const float floats[] = {std::bit_cast<float>(0x44434241u)};  // the bytes ABCD
  const auto floatArray = ArrayBlock(1, 1, floats, sizeof floats);
  const char* texts[] = {"abc"};
  const auto textArray = ArrayBlock(1, 1, texts, sizeof texts);

  // The records refer to the blocks above, which stay alive until the loop has finished.
  struct Case {
    TaggedValue value;
    std::optional<std::string> expected;
    const char* why;
  } const cases[] = {
      {MakeInteger(-5), "-5", "integer"},
      {byteValue, "255", "byte"},
      {shortValue, "-1", "short integer, sign-extended"},
      {longValue, "-9223372036854775808", "the smallest long integer"},
      {MakeBoolean(1), "真"_cp936, "真"},
      {MakeBoolean(2), "真"_cp936, "真 for any nonzero value"},
      {MakeBoolean(0), "假"_cp936, "假"},
      {date, "2023年3月15日12时"_cp936, "2023年3月15日12时"},
      {MakeText("abc"), "abc", "a copy of the text"},
      {MakeText(""), std::nullopt, "the empty text gives the absent text"},
      {MakeText(nullptr), std::nullopt, "the absent text"},
      {Referring(kByteArrayKind, byteArray.data()), "AB", "bytes up to the first zero"},
      {Referring(kByteArrayKind, emptyByteArray.data()), std::nullopt, "empty byte array"},
      {Referring(kByteArrayKind, nullptr), std::nullopt, "absent byte array"},
      {Referring(kIntegerKind | kArrayFlag, integerArray.data()), "A", "integer array bytes"},
      {Referring(kFloatKind | kArrayFlag, floatArray.data()), "ABCD", "no zero among the bytes"},
      {Referring(kTextKind | kArrayFlag, textArray.data()), std::nullopt, "an array of texts"},
      {Referring(kByteArrayKind | kArrayFlag, byteArray.data()), std::nullopt, "array of arrays"},
      {TaggedValue{1234, 0, kAddressKind}, std::nullopt, "an address"},
      {MakeLeftOut(), std::nullopt, "kind 0"},
      {TaggedValue{1, 0, 0x12345678}, std::nullopt, "an unknown code"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextOf(c.value), c.expected) << c.why;
  EXPECT_EQ(testHeap.live, 0);
}

// The time is rounded to whole seconds before it is split, so 0.4 seconds before midnight moves on
// to the next date. Midnight shows no time at all, trailing zero parts are left out, and leading
// ones stay: five seconds past midnight gives 0时0分5秒.
TEST(ToTextTest, DateTimes) {
  constexpr double kHour = 1.0 / 24, kMinute = kHour / 60, kSecond = kMinute / 60;
  // Day 0 is 30 December 1899. The whole part picks the day and the fraction counts forward even
  // when negative: -1.25 is one day back and then 6 hours. Counts beyond either end are held at
  // the years 100 and 9999, and a NaN takes the upper end.
  struct Case {
    double dayCount;
    const char* expected;
  } const cases[] = {
      {45000.5, "2023年3月15日12时"_cp936},
      {45000, "2023年3月15日"_cp936},
      {45000 + 6 * kHour + 5 * kMinute, "2023年3月15日6时5分"_cp936},
      {45000 + kHour + kMinute + kSecond, "2023年3月15日1时1分1秒"_cp936},
      {45000 + 5 * kSecond, "2023年3月15日0时0分5秒"_cp936},
      {0, "1899年12月30日"_cp936},
      {-1.25, "1899年12月29日6时"_cp936},  // the fraction's magnitude
      {-0.75, "1899年12月30日18时"_cp936},
      {60, "1900年2月28日"_cp936},
      {61, "1900年3月1日"_cp936},  // 1900 is no leap year
      {2958465, "9999年12月31日"_cp936},
      {3e9, "9999年12月31日"_cp936},
      {std::nan(""), "9999年12月31日"_cp936},
      {-657434, "100年1月1日"_cp936},
      {-1e300, "100年1月1日"_cp936},
      {45000 + 0.4999 * kSecond, "2023年3月15日"_cp936},
      {45000 - 0.4 * kSecond, "2023年3月15日"_cp936},  // rounds to midnight
  };
  for (const auto& c : cases) EXPECT_EQ(Take(FormatDateTime(c.dayCount)), c.expected) << c.dayCount;
}

// A length of zero or below gives the absent text, just as an empty or null source does, so
// callers receive no empty block.
TEST(CopyTextTest, EmptyResultsAreAbsent) {
  EXPECT_EQ(Take(CopyText("x")), "x");
  EXPECT_EQ(Take(CopyText("")), std::nullopt);
  EXPECT_EQ(Take(CopyText(nullptr)), std::nullopt);
  EXPECT_EQ(Take(CopyBytesAsText("ab", 2)), "ab");
  EXPECT_EQ(Take(CopyBytesAsText("ab", 0)), std::nullopt);
  EXPECT_EQ(Take(CopyBytesAsText("ab", -1)), std::nullopt);
}

}  // namespace

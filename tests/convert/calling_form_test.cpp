// The calling form as other layers use it: a zeroed result, a count, one record per parameter.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

#include "convert/tagged_value.h"
#include "convert/text_to_number.h"

namespace {

// Runs one record through ToNumber and reads the float from the result. The result starts zeroed,
// so the two checks show that neither the kind nor the high word has been filled in.
float NumberOf(const TaggedValue& argument) {
  TaggedValue result{};
  ToNumber(&result, 1, &argument);
  EXPECT_EQ(result.kind, kNoKind) << "the result's kind stays 0";
  EXPECT_EQ(result.high, 0u);
  return GetFloat(result);
}

// The integer comes back as the unsigned low word; the cast reads it as signed, so 0xFFFFFFFF
// becomes -1.
std::int32_t IntegerOf(const TaggedValue& argument) {
  TaggedValue result{};
  ToInteger(&result, 1, &argument);
  EXPECT_EQ(result.kind, kNoKind) << "the result's kind stays 0";
  return static_cast<std::int32_t>(result.low);
}

// Sets the kind in the initialiser and leaves the two words to SetInt64, because the number may
// need both.
TaggedValue Long(std::int64_t number) {
  TaggedValue value{0, 0, kLongKind};
  SetInt64(value, number);
  return value;
}

TaggedValue DateTime(double dayCount) {
  TaggedValue value{0, 0, kDateTimeKind};
  SetDouble(value, dayCount);
  return value;
}

// Rows are chosen where a wrong width, sign or rounding would show. The byte row has 0xFFFFFF80 in
// its low word and 7 in the high one, yet only 0x80 counts, giving 128. 16777217 is 2^24 + 1,
// halfway between two floats, and rounds to the even 16777216. Date-times, arrays and unknown
// codes give 0.
TEST(ToNumberTest, EveryKind) {
  // A NaN with payload bits, so a conversion that merely produced some other NaN would be noticed.
  const float nan = std::bit_cast<float>(0x7FC01234u);
  struct Case {
    TaggedValue argument;
    float expected;
    const char* why;
  } const cases[] = {
      {MakeText("  12.5"), 12.5f, "text"},
      {TaggedValue{0xFFFFFF80, 7, kByteKind}, 128, "byte: the lowest byte, unsigned"},
      {TaggedValue{0x8000, 0, kShortKind}, -32768, "short integer"},
      {MakeInteger(16777217), 16777216, "integer beyond 24 bits"},
      {Long(-(std::int64_t{1} << 40) - 1), -1099511627776.0f, "long integer"},
      {MakeFloat(nan), nan, "single precision, bit for bit"},
      {MakeDouble(0.1), 0.1f, "double precision, rounded"},
      {MakeDouble(1e39), std::numeric_limits<float>::infinity(), "beyond single precision"},
      {MakeDouble(3.4028235677973362e38), 3.4028235e38f, "rounds down to the largest float"},
      {MakeDouble(-3.4028235677973366e38), -std::numeric_limits<float>::infinity(),
       "halfway to 2^128 rounds up to infinity"},
      {MakeBoolean(1), 1, "boolean true"},
      {MakeBoolean(0), 0, "boolean false"},
      {TaggedValue{0xFFFFFFFF, 0, kAddressKind}, 4294967295.0f, "address, unsigned"},
      {DateTime(45000), 0, "date-time"},
      {TaggedValue{0, 0, kByteArrayKind}, 0, "byte array"},
      {MakeLeftOut(), 0, "kind 0"},
      {TaggedValue{5, 0, kIntegerKind | kArrayFlag}, 0, "an array"},
      {TaggedValue{5, 0, 0x7777}, 0, "an unknown code"},
  };
  for (const auto& c : cases) {
    // Bit patterns are compared because a NaN is unequal even to itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(NumberOf(c.argument)),
              std::bit_cast<std::uint32_t>(c.expected))
        << c.why;
  }
}

// Floating values are cut toward zero to a 64-bit integer, and its low 32 bits are the result:
// 3.0e9 less 2^32 is -1294967296. Values that do not fit give 0. Since -2^63 gives 0 as well, its
// neighbour -2^63 + 1024 is included, whose low bits give 1024.
TEST(ToIntegerTest, EveryKind) {
  struct Case {
    TaggedValue argument;
    std::int32_t expected;
    const char* why;
  } const cases[] = {
      {MakeText("-7"), -7, "text"},
      {TaggedValue{0x1FF, 0, kByteKind}, 255, "byte"},
      {TaggedValue{0xFFFE, 0, kShortKind}, -2, "short integer, sign-extended"},
      {MakeInteger(-9), -9, "integer"},
      {Long(4294967301), 5, "long integer: its low 32 bits"},
      {MakeFloat(2.9f), 2, "truncated"},
      {MakeFloat(-2.9f), -2, "truncated toward zero"},
      {MakeFloat(3.0e9f), -1294967296, "low 32 bits of the 64-bit integer"},
      {MakeFloat(1.0e20f), 0, "beyond 64 bits"},
      {MakeFloat(std::numeric_limits<float>::infinity()), 0, "infinity"},
      {MakeFloat(std::nanf("")), 0, "NaN"},
      {MakeDouble(-9223372036854775808.0), 0, "-2^63 fits; its low 32 bits are 0"},
      {MakeDouble(-9223372036854774784.0), 1024, "just inside the 64-bit range"},
      {MakeDouble(9223372036854775808.0), 0, "2^63 does not fit"},
      {MakeDouble(-4294967297.5), -1, "low 32 bits of -4294967297"},
      {MakeBoolean(1), 1, "boolean"},
      {TaggedValue{0xFFFFFFFF, 0, kAddressKind}, -1, "address, taken as signed"},
      {DateTime(45000), 0, "date-time"},
      {MakeLeftOut(), 0, "kind 0"},
      {TaggedValue{5, 0, kIntegerKind | kArrayFlag}, 0, "an array"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerOf(c.argument), c.expected) << c.why;
}

TEST(TaggedValueTest, KindCodesAndReferences) {
  for (const std::uint32_t kind : std::initializer_list<std::uint32_t>{
           kByteKind, kShortKind, kIntegerKind, kLongKind, kFloatKind, kDoubleKind}) {
    EXPECT_TRUE(IsNumericKind(kind)) << std::hex << kind;
  }
  // Besides the other kinds, this covers an integer code with an additional high bit, which must
  // no longer count as numeric.
  for (const std::uint32_t kind : std::initializer_list<std::uint32_t>{
           kNoKind, kBooleanKind, kDateTimeKind, kTextKind, kByteArrayKind, kAddressKind,
           kIntegerKind | 0x40000000, 0x00000301u}) {
    EXPECT_FALSE(IsNumericKind(kind)) << std::hex << kind;
  }
  // An integer array therefore passes as numeric although the conversions give 0 for it and
  // ValueKindSize gives 0 too; a caller that needs a single number has to test the flag itself.
  EXPECT_TRUE(IsNumericKind(kIntegerKind | kArrayFlag)) << "the array flag is not part of the test";
  const std::pair<std::uint32_t, std::uint32_t> sizes[] = {
      {kByteKind, 1},    {kShortKind, 2},  {kIntegerKind, 4}, {kLongKind, 8},
      {kFloatKind, 4},   {kDoubleKind, 8}, {kTextKind, 0},    {kIntegerKind | kArrayFlag, 0},
      {kBooleanKind, 0}, {kNoKind, 0}};
  for (const auto& [kind, size] : sizes) EXPECT_EQ(ValueKindSize(kind), size) << std::hex << kind;

  // A reference stays whole in the record on every build, whatever the pointer's width.
  const char text[] = "x";
  const TaggedValue value = MakeText(text);
  // This compares addresses, not characters: the record refers to the caller's text, which must
  // outlive it.
  EXPECT_EQ(GetReference(value), text);
  EXPECT_EQ(value.kind, kTextKind);
  TaggedValue words{0, 0, kNoKind};
  // 1.0 is 0x3FF0000000000000, so its two halves differ and swapped words would fail the checks
  // below.
  SetDouble(words, 1.0);
  EXPECT_EQ(words.low, 0u);
  EXPECT_EQ(words.high, 0x3FF00000u) << "low word first";
}

}  // namespace

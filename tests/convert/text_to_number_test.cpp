/*
 * Feeds literal and random texts to TextToNumber, ParseDecimal and TextToInteger and compares what
 * they return with known values. The tables fix the grammar, the rounding and the wrapping case by
 * case. The random test instead rebuilds the first two results from the scanner, the conversion to
 * double and the narrowing to float, and expects the same bits. Each test keeps its own data, so
 * they can run in any order.
 */
#include "convert/text_to_number.h"
#include "convert/cp936_literal.h"
#include "convert/decimal_scanner.h"
#include "convert/decimal_to_double.h"
#include "convert/text_readers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A failure prints why and the value read but not text, so why has to identify the row by itself.
struct TextCase {
  const char* text;
  float expected;
  const char* why;
};

// The value passes through a double before it becomes a float, so infinity can arise at either
// step: 1e39 is a finite double that overflows on narrowing, while 1e400 is already infinite as a
// double.
TEST(TextToNumberTest, ReadsTextsAsSinglePrecision) {
  const TextCase cases[] = {
      {"１２３．４５"_cp936, 123.45f, "１２３．４５ full-width"},
      {"  12abc", 12, "leading spaces, trailing letters"},
      {"abc", 0, "no number"},
      {"", 0, "empty text"},
      {".", 0, "a lone point"},
      {"-", 0, "a lone minus"},
      {"1e3", 1000, "exponent"},
      {"1E+2", 100, "exponent with sign"},
      {"1d3", 1000, "d introduces an exponent too"},
      {"１ｅ３"_cp936, 1000, "１ｅ３"},
      {"-.5", -0.5f, "no digit before the point"},
      {"5.", 5, "no digit after the point"},
      {"+3", 3, "plus sign"},
      {"－５"_cp936, -5, "－５"},
      {"　７"_cp936, 7, "７ after an ideographic space"},
      {"１，２３４"_cp936, 1, "１，２３４ the comma stops the parse"},
      {"12.5.6", 12.5f, "a second point stops the parse"},
      {"- 5", 0, "space after the sign"},
      {"0x10", 0, "no hexadecimal"},
      {"inf", 0, "no infinity word"},
      {"nan", 0, "no NaN word"},
      {"1e39", kInfinity, "beyond single precision"},
      {"1e400", kInfinity, "beyond double precision"},
      {"-1e400", -kInfinity, "beyond double precision, negative"},
      {"1e-50", 0, "below single precision"},
      {"16777217", 16777216, "rounded to 24 bits"},
      {"￥100"_cp936, 0, "￥100 becomes $100"},
      {"12\xA3", 12, "a lone first byte at the end is dropped"},
      {"5.e3", 5000, "point then exponent"},
      {"1e", 1, "a letter without digits is not an exponent"},
      {"1e+", 1, "nor a letter and a sign"},
      {"2.5e-1x", 0.25f, "stops after the exponent"},
      {"\t\n\v\f\r 8", 8, "all six white-space characters"},
      {"1e99999999999999999999999", kInfinity, "exponent of any length"},
      {"1e-99999999999999999999999", 0, "negative exponent of any length"},
      {"0.000000000000000000000000000000000000000000001e45", 1, "leading zeros after the point"},
      {"☆3"_cp936, 0, "☆ becomes * and stops the parse"},
      {"12３"_cp936, 123, "a full-width digit after plain ones goes on with the number"},
      {"5.５"_cp936, 5.5f, "so does one after the point"},
      {"1．5"_cp936, 1.5f, "a full-width point after a plain digit"},
      {"1e１"_cp936, 10, "a full-width digit makes the letter an exponent"},
      {"1e+５"_cp936, 100000, "so does one after the exponent's sign"},
      {"1e－１"_cp936, 0.1f, "a full-width sign of the exponent"},
      {"1e4５"_cp936, kInfinity, "the exponent goes on in full width"},
      {"+　1"_cp936, 0, "an ideographic space after the sign is a space"},
  };
  for (const auto& c : cases) {
    // Comparing bits tells -0 from +0, which == does not. A lone minus and "- 5" must therefore
    // give +0, not a negated zero.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(TextToNumber(c.text)),
              std::bit_cast<std::uint32_t>(c.expected))
        << c.why << ": got " << TextToNumber(c.text);
  }
  EXPECT_EQ(TextToNumber(nullptr), 0) << "absent text";
  // The float nearest 123.45 is widened to double for this comparison, so the literal spells out
  // the float's own value; the double 123.45 would not match.
  EXPECT_EQ(TextToNumber("１２３．４５"_cp936), 123.44999694824219);
}

// 9007199254740993 is 2^53 + 1, midway between the doubles ending in 992 and 994. The tie goes to
// 992, and a single nonzero digit 37 places after the point is enough to turn it to 994.
TEST(ParseDecimalTest, RoundsOnceToTheNearestDouble) {
  struct Case {
    const char* text;
    double expected;
  } const cases[] = {
      {"0.1", 0.1},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"4.9406564584124654e-324", 4.9406564584124654e-324},
      {"2.4703282292062328e-324", 4.9406564584124654e-324},  // just above half: rounds up
      {"2.4703282292062327e-324", 0},                        // just below half: rounds to 0
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1.7976931348623159e308", std::numeric_limits<double>::infinity()},
      {"9007199254740993", 9007199254740992},  // a tie: to even
      {"9007199254740993.0000000000000000000000000000000000001", 9007199254740994},
      {"１"_cp936, 0},  // no normalisation here
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.expected) << c.text;
}

// Short texts whose digits and power of ten are exact doubles: one multiplication or division
// would do, but formed with a 64-bit significand (the x87 unit of the 32-bit build) and then
// rounded to double, the product lands one unit in the last place off.
TEST(ParseDecimalTest, ShortTextsAreNotRoundedTwiceByTheWideUnit) {
  // Each digit string is below 2^53 and each power is at most 1e22, the largest power of ten a
  // double holds exactly, so a one-step conversion would look permissible for every row.
  struct Case {
    const char* text;
    double expected;
  } const cases[] = {
      {"365871e20", 365871e20},
      {"503087e20", 503087e20},
      {"3623681142256209e12", 3623681142256209e12},
      {"842648e-10", 842648e-10},
      {"956045e-22", 956045e-22},
      {"4872525063200769e-11", 4872525063200769e-11},
  };
  for (const auto& c : cases) {
    // As integers, two neighbouring doubles differ by 1, so a miss in the last place is plain in
    // the failure output.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ParseDecimal(c.text)),
              std::bit_cast<std::uint64_t>(c.expected))
        << c.text;
  }
}

// The starting text is exactly 1 + 2^-53, and the next double after 1 is 1 + 2^-52.
TEST(ParseDecimalTest, ExactWhereOnlyAFarDigitDecides) {
  // Halfway between 1 and the next double, then a nonzero digit after 1000 zeros.
  std::string text = "1.00000000000000011102230246251565404236316680908203125";
  EXPECT_EQ(ParseDecimal(text.c_str()), 1.0);  // the exact tie goes to even
  // The added 1 is the 1055th significant digit. A reader that keeps a bounded number of digits
  // must still remember that a dropped one was nonzero, or this would read as the tie above.
  text += std::string(1000, '0') + "1";
  EXPECT_EQ(ParseDecimal(text.c_str()), std::nextafter(1.0, 2.0));
}

// Plain short texts take a quick scan of their own; every text must read as the full scan, with
// or without full-width normalisation, reads it. Texts of random pieces: digits, runs of them
// longer than 19, points, signs, exponent letters, spaces, full-width forms of them and pairs
// that map to nothing, one whose second byte is a digit.
TEST(TextToNumberTest, QuickScanReadsAsTheFullScan) {
  // The second byte of "\x81\x35" is the character 5, so a scan that ignores pairs would take it
  // for a digit. The runs of 8 and 11 digits make 19 together, and one more digit passes what 64
  // bits are sure to hold.
  const char* const pieces[] = {
      "0",        "1",        "7",        "00",       "12345678", "98765432109", ".",
      "+",        "-",        "e",        "E",        "d",        "D",           " ",
      "\t",       "x",        ",",        "０"_cp936, "７"_cp936, "．"_cp936,    "－"_cp936,
      "＋"_cp936, "ｅ"_cp936, "　"_cp936, "\xD6\xD0", "\x81\x35", "\xA3"};
  // The fixed seed gives the same texts on every run, so a mismatch can be reproduced.
  std::mt19937 random(5);
  int mismatches = 0;
  // Stops after ten mismatches, so a broad break does not flood the log.
  for (int n = 0; n < 200000 && mismatches < 10; ++n) {
    std::string text;
    for (auto count = 1 + random() % 12; count > 0; --count)
      text += pieces[random() % std::size(pieces)];
    // Rounding twice is part of the expected result. "16777217.0000000001" becomes the double
    // 16777217, then the float 16777216 by ties to even, where rounding straight to float would
    // give 16777218.
    const float full = NarrowToFloat(DecimalToDouble(ScanDecimal(FullWidthReader(text.c_str()))));
    // ParseDecimal does not map full-width forms, so its counterpart reads the raw bytes.
    const double raw = DecimalToDouble(ScanDecimal(RawReader(text.c_str())));
    if (std::bit_cast<std::uint32_t>(TextToNumber(text.c_str())) !=
            std::bit_cast<std::uint32_t>(full) ||
        std::bit_cast<std::uint64_t>(ParseDecimal(text.c_str())) !=
            std::bit_cast<std::uint64_t>(raw)) {
      ++mismatches;
      ADD_FAILURE() << "\"" << text << "\": " << TextToNumber(text.c_str()) << " != " << full
                    << " or " << ParseDecimal(text.c_str()) << " != " << raw;
    }
  }
}

// Results are taken modulo 2^32 into the signed range: 3000000000 - 2^32 = -1294967296, and
// 99999999999 - 23 × 2^32 = 1215752191. Reading stops at the point, so -12.9 gives -12, not -13.
TEST(TextToIntegerTest, ReadsDigitsWithWrapping) {
  struct Case {
    const char* text;
    std::int32_t expected;
    const char* why;
  } const cases[] = {
      {"12.9", 12, "no point"},
      {"-12.9", -12, "no point, negative"},
      {"1e3", 1, "no exponent"},
      {"  -7", -7, "leading spaces"},
      {"+5", 5, "plus sign"},
      {"０１２"_cp936, 12, "０１２"},
      {"abc", 0, "no number"},
      {"", 0, "empty"},
      {"- 5", 0, "space after the sign"},
      {"2147483648", -2147483648, "wraps at 2^31"},
      {"3000000000", -1294967296, "wraps"},
      {"4294967297", 1, "wraps at 2^32"},
      {"99999999999", 1215752191, "wraps more than once"},
      {"-2147483648", -2147483648, "the smallest integer"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInteger(c.text), c.expected) << c.why;
  EXPECT_EQ(TextToInteger(nullptr), 0);
}

}  // namespace

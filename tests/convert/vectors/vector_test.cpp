// The conversions against conversion_vectors.txt, whose expectations were derived once from
// glibc on Linux (generate_vectors.cpp). Builds without glibc, the 32-bit Windows one with its
// x87 unit above all, check the same bits and texts. Nothing here depends on the C library's
// number formatting or on the locale.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "convert/fixed_format.h"
#include "convert/number_to_text.h"
#include "convert/text_to_number.h"
#include "tests/convert/text_result.h"

namespace {

// One N line. The results are kept as bits because comparing bits tells -0 from 0 and lets a NaN
// match itself, which comparing values would not.
struct TextVector {
  int line;
  std::string text;
  std::uint64_t doubleBits;
  std::uint32_t floatBits;
};

// One D line. The first text ends at a space, while formatted takes the rest of the line, spaces
// included.
struct DoubleVector {
  int line;
  std::uint64_t bits;
  std::string text;
  std::string formatted;  // FormatNumber with 2 decimals and grouping
};

struct FloatVector {
  int line;
  std::uint32_t bits;
  std::string text;
};

// Lines that cannot be parsed are kept as messages in unreadable, so that loading goes on and one
// test reports them all.
struct Vectors {
  std::vector<TextVector> texts;
  std::vector<DoubleVector> doubles;
  std::vector<FloatVector> floats;
  std::vector<std::string> unreadable;
};

// The field up to the next space, taken off the front of the line.
std::string_view TakeField(std::string_view& rest) {
  // Without a space, find gives npos and substr takes everything that is left. The next call then
  // returns an empty field, which HexBits refuses, so a line that is cut short is not read as
  // zeros.
  const std::size_t space = rest.find(' ');
  const std::string_view field = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return field;
}

// Takes exactly two digits for each byte, 16 for a double and 8 for a float. A seven-digit
// "3f80000" would parse as a number but is refused by its length, and a stray character leaves
// stop short of end.
template <class Bits>
std::optional<Bits> HexBits(std::string_view field) {
  Bits bits = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, bits, 16);
  if (error != std::errc() || stop != end || field.size() != 2 * sizeof(Bits)) return std::nullopt;
  return bits;
}

// Stores a vector only once all its fields have passed, so a false return leaves the lists as they
// were.
bool ReadLine(std::string_view line, int number, Vectors& vectors) {
  std::string_view rest = line;
  const std::string_view tag = TakeField(rest);
  if (tag == "N") {
    const auto doubleBits = HexBits<std::uint64_t>(TakeField(rest));
    const auto floatBits = HexBits<std::uint32_t>(TakeField(rest));
    // Only the bits are checked: an empty text is a valid input for the parser. D and F lines hold
    // output, and there an empty text is refused.
    if (!doubleBits || !floatBits) return false;
    vectors.texts.push_back({number, std::string(rest), *doubleBits, *floatBits});
    return true;
  }
  if (tag == "D") {
    const auto bits = HexBits<std::uint64_t>(TakeField(rest));
    const std::string_view text = TakeField(rest);
    if (!bits || text.empty() || rest.empty()) return false;
    vectors.doubles.push_back({number, *bits, std::string(text), std::string(rest)});
    return true;
  }
  if (tag == "F") {
    const auto bits = HexBits<std::uint32_t>(TakeField(rest));
    if (!bits || rest.empty()) return false;
    vectors.floats.push_back({number, *bits, std::string(rest)});
    return true;
  }
  return false;
}

Vectors Load(const char* path) {
  Vectors vectors;
  // Binary mode keeps the bytes as they are on every platform. Windows text mode would translate
  // line ends and stop at a 0x1A byte.
  std::ifstream file(path, std::ios::binary);
  // The loop below then reads nothing, so this message is the only entry and the three lists stay
  // empty.
  if (!file) vectors.unreadable.push_back(std::string("cannot open ") + path);
  std::string line;
  // Comments and blank lines count too, so the number matches the one an editor shows.
  for (int number = 1; std::getline(file, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a checkout with CRLF endings
    if (line.empty() || line[0] == '#') continue;
    if (!ReadLine(line, number, vectors)) {
      vectors.unreadable.push_back("line " + std::to_string(number) + ": " + line);
    }
  }
  return vectors;
}

// The file is read on the first call and shared from then on, so the tests can run alone or in any
// order.
const Vectors& Loaded() {
  static const Vectors vectors = Load(CONVERT_VECTORS_FILE);
  return vectors;
}

template <class Bits>
std::string Hex(Bits bits) {
  // Room for the widest value and no terminator, since to_chars writes none. The digits it leaves
  // unused become leading zeros: 1 as 32 bits gives "00000001".
  char text[2 * sizeof(Bits)];
  char* end = std::to_chars(text, text + sizeof text, bits, 16).ptr;
  return std::string(sizeof text - static_cast<std::size_t>(end - text), '0') +
         std::string(text, end);
}

// Long texts are shown by their start and their length.
std::string Shown(const std::string& text) {
  constexpr std::size_t kShown = 60;
  if (text.size() <= kShown) return "\"" + text + "\"";
  return "\"" + text.substr(0, kShown) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

// Collects the mismatches of one check and reports the first few, with the line of each.
class Mismatches {
 public:
  // A failure here does not end the test, so the caller's loop goes on and count_ covers all the
  // vectors, even those past the tenth mismatch.
  void Check(int line, const std::string& input, const std::string& actual,
             const std::string& expected) {
    if (actual == expected) return;
    if (++count_ <= kReported) {
      ADD_FAILURE() << "line " << line << ": " << input << " gives " << actual << ", expected "
                    << expected;
    }
  }
  // Runs as the test body ends, while a failure still belongs to that test. With 25 mismatches the
  // output is ten reports and this total.
  ~Mismatches() {
    if (count_ > kReported) ADD_FAILURE() << count_ << " mismatches in all";
  }

 private:
  static constexpr int kReported = 10;
  int count_ = 0;
};

// A conversion without a result becomes a word that can be compared, so it is reported as a
// mismatch with its line and the loop continues.
std::string TextOrAbsent(char* text) {
  return Take(text).value_or("(absent)");
}

// The lists must not be empty because the other tests loop over them and would pass without
// checking anything.
TEST(ConversionVectorsTest, EveryLineIsRead) {
  const Vectors& vectors = Loaded();
  for (const auto& line : vectors.unreadable) ADD_FAILURE() << line;
  EXPECT_FALSE(vectors.texts.empty());
  EXPECT_FALSE(vectors.doubles.empty());
  EXPECT_FALSE(vectors.floats.empty());
}

TEST(ConversionVectorsTest, TextsReadAsTheNearestDouble) {
  Mismatches mismatches;
  for (const auto& v : Loaded().texts) {
    const double value = ParseDecimal(v.text.c_str());
    mismatches.Check(v.line, Shown(v.text), Hex(std::bit_cast<std::uint64_t>(value)),
                     Hex(v.doubleBits));
  }
}

// Through the nearest double, then to the nearest float: no direct rounding to float.
TEST(ConversionVectorsTest, TextsConvertToTheFloatOfTheirDouble) {
  Mismatches mismatches;
  for (const auto& v : Loaded().texts) {
    const float value = TextToNumber(v.text.c_str());
    mismatches.Check(v.line, Shown(v.text), Hex(std::bit_cast<std::uint32_t>(value)),
                     Hex(v.floatBits));
  }
}

TEST(ConversionVectorsTest, DoublesAsText) {
  Mismatches mismatches;
  for (const auto& v : Loaded().doubles) {
    const std::string actual = TextOrAbsent(DoubleToText(std::bit_cast<double>(v.bits)));
    mismatches.Check(v.line, "double " + Hex(v.bits), Shown(actual), Shown(v.text));
  }
}

TEST(ConversionVectorsTest, DoublesFormattedWithTwoDecimalsAndGrouping) {
  Mismatches mismatches;
  for (const auto& v : Loaded().doubles) {
    const std::string actual =
        TextOrAbsent(FormatFixed(std::bit_cast<double>(v.bits), true, 2, true));
    mismatches.Check(v.line, "double " + Hex(v.bits), Shown(actual), Shown(v.formatted));
  }
}

TEST(ConversionVectorsTest, FloatsAsText) {
  Mismatches mismatches;
  for (const auto& v : Loaded().floats) {
    const std::string actual = TextOrAbsent(FloatToText(std::bit_cast<float>(v.bits)));
    mismatches.Check(v.line, "float " + Hex(v.bits), Shown(actual), Shown(v.text));
  }
}

}  // namespace

// Every row of the CP936 table is what glibc's converter writes for its character.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "convert/cp936_table.h"

namespace {

// Encodes one character as two or three bytes, so it suits code points from 0x80 to 0xFFFF. U+4E00
// gives E4 B8 80.
std::string Utf8(char32_t codePoint) {
  std::string out;
  if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
  } else {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (codePoint & 0x3F));
  return out;
}

// Takes the text by value because iconv wants a mutable input pointer. A failed conversion gives
// "?", which then shows up as a mismatch for that row.
std::string ConvertToCp936(iconv_t converter, std::string utf8) {
  char out[16] = {};
  char* in = utf8.data();
  std::size_t inLeft = utf8.size();
  char* next = out;
  std::size_t outLeft = sizeof out;
  if (iconv(converter, &in, &inLeft, &next, &outLeft) == static_cast<std::size_t>(-1)) return "?";
  // iconv has moved next past the last byte written, so the range holds just the output.
  return std::string(out, next);
}

TEST(Cp936Table, EveryRowIsGlibcsBytes) {
  const iconv_t converter = iconv_open("CP936", "UTF-8");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  for (const Cp936Row& row : kCp936Rows) {
    ASSERT_LT(row.codePoint, 0x10000u) << "Utf8 writes the basic plane only";
    EXPECT_EQ(ConvertToCp936(converter, Utf8(row.codePoint)), row.bytes)
        << "U+" << std::hex << static_cast<unsigned>(row.codePoint);
  }
  iconv_close(converter);
}

}  // namespace

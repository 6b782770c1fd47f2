/*
 * Checks the conversion of UTF-8 text to CP936 bytes, both by the run-time function Cp936 and by
 * the _cp936 literal. Expected bytes are spelled out as escapes, so they do not depend on the
 * converter. The last test guards the order of the table behind it.
 */
#include "convert/cp936_literal.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

#include "convert/cp936_table.h"

namespace {

struct Case {
  const char* utf8;
  const char* cp936;
  const char* why;
};

// The bytes as the program's own texts hold them.
const Case kCases[] = {
    {"", "", "nothing in, nothing out"},
    {"12.5\r\n", "12.5\r\n", "ASCII passes through"},
    {"请输入透支金额", "\xC7\xEB\xCA\xE4\xC8\xEB\xCD\xB8\xD6\xA7\xBD\xF0\xB6\xEE", "the prompt"},
    {"已偿还:", "\xD2\xD1\xB3\xA5\xBB\xB9:", "Chinese then ASCII"},
    {"剩余分期：21",
     "\xCA\xA3\xD3\xE0\xB7\xD6\xC6\xDA\xA3\xBA"
     "21",
     "full-width colon, digits"},
    {"————", "\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA", "the rule line's dashes"},
    {"１００", "\xA3\xB1\xA3\xB0\xA3\xB0", "full-width digits"},
};

TEST(Cp936, WritesTheProgramsBytes) {
  for (const Case& c : kCases) EXPECT_EQ(Cp936(c.utf8), c.cp936) << c.why;
}

TEST(Cp936, LiteralsAreConvertedAtCompileTime) {
  static_assert(std::string_view("已偿还:"_cp936) == "\xD2\xD1\xB3\xA5\xBB\xB9:");
  // Three characters of two bytes each, the colon and the terminating zero make 8.
  static_assert(sizeof "已偿还:"_cp936 == 8, "an array of the bytes and the zero, as a literal");
  EXPECT_STREQ("剩余分期：21"_cp936, Cp936("剩余分期：21").c_str());
  EXPECT_STREQ(""_cp936, "");
}

TEST(Cp936, RefusesWhatItCannotWrite) {
  EXPECT_THROW(Cp936("\xF0\x9F\x98\x80"), std::invalid_argument) << "a character not in CP936";
  EXPECT_THROW(Cp936("\xE8\xAF"), std::invalid_argument) << "a cut-off UTF-8 sequence";
  EXPECT_THROW(Cp936("\x80"), std::invalid_argument) << "a stray continuation byte";
}

// The strict comparison also rules out two rows for the same character.
TEST(Cp936, TableIsSortedForItsBinarySearch) {
  for (std::size_t i = 1; i < std::size(kCp936Rows); ++i) {
    EXPECT_LT(kCp936Rows[i - 1].codePoint, kCp936Rows[i].codePoint) << "row " << i;
  }
}

}  // namespace

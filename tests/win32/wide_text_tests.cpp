// The backend's one crossing between the program's CP936 texts and Windows' UTF-16, which must
// give the same on every system code page: the suite runs under 936 and under 1252.
#include <gtest/gtest.h>

#include <string>

#include "convert/cp936_literal.h"
#include "toolkit/win32/wide_text.h"

namespace toolkit::win32 {
namespace {

TEST(WideText, CrossesEitherWayWhateverTheSystemCodePage) {
  struct Case {
    std::string cp936;
    std::wstring wide;
    const char* why;
  } const cases[] = {
      {"", L"", "the empty text"},
      {"12.5", L"12.5", "ASCII"},
      {"云岚信用卡步步安分期"_cp936,
       L"\u4E91\u5C9A\u4FE1\u7528\u5361\u6B65\u6B65\u5B89\u5206\u671F",
       "the caption, two bytes a character"},
      {"每月还欠款:8.33\r\n"_cp936, L"\u6BCF\u6708\u8FD8\u6B20\u6B3E:8.33\r\n",
       "a summary line with its line end"},
      {"１００"_cp936, L"\uFF11\uFF10\uFF10", "full-width digits"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToWide(c.cp936), c.wide) << c.why;
    EXPECT_EQ(FromWide(c.wide), c.cp936) << c.why;
  }
}

TEST(WideText, ACharacterWithoutACp936FormReadsBackAsAQuestionMark) {
  EXPECT_EQ(FromWide(L"1\u0E01"), "1?") << "a Thai letter";
  // Beyond the first plane: Wine gives one "?" for each half of the surrogate pair.
  const std::string emoji = FromWide(L"\U0001F600");
  EXPECT_FALSE(emoji.empty());
  EXPECT_EQ(emoji.find_first_not_of('?'), std::string::npos) << emoji;
}

TEST(WideText, OnlyACharacterOfCp936HasACp936Form) {
  struct Case {
    std::wstring_view character;
    bool hasForm;
    const char* why;
  } const cases[] = {
      {L"5", true, "a digit"},
      {L"?", true, "the question mark itself"},
      {L"\u671F", true, "a Chinese character"},
      {L"\uFF11", true, "a full-width digit"},
      {L"\u0E01", false, "a Thai letter"},
      {L"\u00B2", false, "superscript two, which best fit would make a 2"},
      {L"\U0001F600", false, "beyond the first plane"},
      {L"\xD83D", false, "half of a surrogate pair"},
  };
  for (const Case& c : cases) EXPECT_EQ(HasCp936Form(c.character), c.hasForm) << c.why;
}

}  // namespace
}  // namespace toolkit::win32

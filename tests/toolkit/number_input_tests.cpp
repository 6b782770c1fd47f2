// The number input setting: the keyboard filter, and the tidy-up at focus loss, which never
// changes the number the box stands for.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "convert/cp936_literal.h"
#include "tests/toolkit/test_window.h"
#include "toolkit/memory/memory_input.h"
#include "toolkit/number_input.h"

namespace toolkit_tests {
namespace {

using toolkit::AcceptsNumberCharacter;
using toolkit::TidyNumberText;
using Log = std::vector<std::string>;

TEST(KeyboardFilter, TakesDigitsSignPointAndControlCharactersOnly) {
  // Backspace (8), Tab (9) and Enter (13) are among these 32 codes, so a filter that refused them
  // would block editing keys as well as letters.
  for (char32_t c = 0; c < 0x20; ++c) EXPECT_TRUE(AcceptsNumberCharacter(c)) << int(c);
  for (char32_t c : std::u32string_view(U"0123456789-.")) {
    EXPECT_TRUE(AcceptsNumberCharacter(c)) << char(c);
  }
  // The slash and the colon are the direct neighbours of 0 and 9, so they catch a range that is
  // one too wide. The last three catch a filter that narrows its argument: cut to 8 bits, U+FF10
  // becomes 0x10 and U+3002 becomes 0x02, and cut to 16 bits, U+10000 becomes 0, all of them
  // control characters that would pass.
  for (char32_t c : {U' ', U'+', U',', U'/', U':', U'e', U'E', U'a', U'\x7F', U'\xA3',
                     U'\xFF10' /* full-width 0 */, U'\x3002', U'\x10000'})
    EXPECT_FALSE(AcceptsNumberCharacter(c)) << int(c);
}

using toolkit::NumberReading;

// What a box holds after losing the focus, read as a value only (the amount) and read as a value
// and a count (the repaid instalments).
struct TidyCase {
  // The text as the box holds it, in code page 936, so a full-width digit takes two bytes.
  const char* text;
  const char* asValue;
  const char* asCount;
  const char* why;
};

// The two expectations differ only where the rewrite would change the integer read from the text.
// For 123456789 the nearest single-precision value is written 1.2345679e+008; the value survives,
// but an integer reader stops at the point and gets 1, so the count reading keeps the original.
// For 0.123456789, six digits (0.123457) and seven (0.1234568) both read back as other values, and
// eight (0.12345679) are the first that do not.
constexpr TidyCase kTidyCases[] = {
    {"", "", "", "empty stays empty"},
    {"100", "100", "100", "already tidy"},
    {"007", "7", "7", "leading zeros go"},
    {"100.50", "100.5", "100.5", "trailing zero goes"},
    {"3.0", "3", "3", "point and zero go"},
    {"0", "", "", "zero becomes empty"},
    {"-0", "", "", "minus zero is zero"},
    {"-", "", "", "a lone minus reads as 0"},
    {".", "", "", "a lone point reads as 0"},
    {"abc", "", "", "no number reads as 0"},
    {" 5x", "5", "5", "what follows the number goes"},
    {"-7.25", "-7.25", "-7.25", "negative"},
    // The six-digit form is used only when it reads back as the same value.
    {"12345.67", "12345.67", "12345.67", "six digits would say 12345.7"},
    {"1234567", "1234567", "1234567", "six digits would say 1.23457e+006"},
    {"0.123456789", "0.12345679", "0.12345679", "the shortest of 7 to 9 digits that reads back"},
    // Read as a count too, a rewrite that reads as another 32-bit integer stays out.
    {"16777217", "16777216", "16777217", "the nearest single-precision value is another count"},
    {"123456789", "1.2345679e+008", "123456789", "which would read as the count 1"},
    {"4294967301", "4.2949673e+009", "4294967301", "which would read as 4, not 5"},
    {"10000000", "1e+007", "10000000", "which would read as 1"},
    {"2147483647", "2.1474836e+009", "2147483647", "which would read as 2"},
    {"3000000000", "3e+009", "3000000000", "which would read as 3"},
    {"-2147483648", "-2.1474836e+009", "-2147483648", "which would read as -2"},
    {"1e3", "1000", "1e3", "1e3 reads as the count 1, 1000 as 1000"},
    {"1e6", "1e+006", "1e+006", "the six-digit form reads back as the same value and count"},
    {"1e-45", "1.401298e-045", "1.401298e-045", "six digits give 0 for the smallest subnormal"},
    {"１００"_cp936, "100", "100", "full-width digits read as the calculation reads them"},
    {"－３．５"_cp936, "-3.5", "-3.5", "full-width sign and point"},
    {"1e39", "1e39", "1e39", "an infinity has no text: leave it"},
    {"-1e39", "-1e39", "-1e39", "nor has minus infinity"},
};

TEST(TidyNumberText, Cases) {
  // Each text goes through both readings, and the reason is printed on failure because the loop
  // gives no other clue to the row.
  for (const TidyCase& c : kTidyCases) {
    EXPECT_EQ(TidyNumberText(c.text, NumberReading::kValue), c.asValue) << c.why;
    EXPECT_EQ(TidyNumberText(c.text, NumberReading::kValueAndCount), c.asCount) << c.why;
  }
}

TEST(TidyNumberText, HugeTextsStayLinear) {
  // Ten million zeros still read as 0, so the result is empty. Work that grew with the square of
  // the length would need some 10^14 steps here, and the test would not end in practice.
  EXPECT_EQ(TidyNumberText(std::string(10'000'000, '0'), NumberReading::kValue), "");
  // A number of ten million digits overflows single precision to infinity, which has no text, so
  // the input must come back unchanged.
  const std::string ones(10'000'000, '1');
  EXPECT_EQ(TidyNumberText(ones, NumberReading::kValueAndCount), ones);  // infinite
}

TEST(TidyNumberText, ReadsOnlyUpToAZeroByte) {
  // The literal is split because "\034" would be one octal escape, not a zero byte followed by 34.
  // The length 5 is given because a string built from the pointer alone would already end at the
  // zero, and the test would prove nothing.
  EXPECT_EQ(TidyNumberText(std::string("12\0"
                                       "34",
                                       5),
                           NumberReading::kValue),
            "12");
}

// Tests type without clicking first: once the window is loaded, the number box has the focus.
class NumberBoxTest : public ToolkitTest {};

TEST_F(NumberBoxTest, DroppedCharacterChangesNothing) {
  toolkit::memory::Type(backend, "1a2 b");
  EXPECT_EQ(Text(kNumber), "12");
  // Five characters were typed and two were accepted, so the bound routine ran twice; a dropped
  // character raises no event.
  EXPECT_EQ(Entries(), (Log{"changed number", "changed number"}));
}

// The filter sees typed characters only. Pasted text stays as it is while the box keeps the focus,
// and the tidy-up deals with it later.
TEST_F(NumberBoxTest, PastedTextIsNotFiltered) {
  toolkit::memory::Paste(backend, "abc");
  EXPECT_EQ(Text(kNumber), "abc");
}

TEST_F(NumberBoxTest, PlainEditBoxHasNoFilter) {
  toolkit::memory::Click(backend, kPlain);
  Entries().clear();
  toolkit::memory::Type(backend, "a b");
  EXPECT_EQ(Text(kPlain), "a b");
  // This takes the focus from the plain box, the moment at which a number box would be tidied;
  // there "a b" holds no number and would become empty.
  toolkit::memory::Click(backend, kNumber);
  EXPECT_EQ(Text(kPlain), "a b");  // and no tidy-up
}

// The content change comes before the focus loss, so a routine bound to the latter already finds
// 100.5 in the box.
TEST_F(NumberBoxTest, RewriteRaisesContentChangedThenLostFocus) {
  toolkit::memory::Type(backend, "100.50");
  Entries().clear();
  toolkit::memory::Click(backend, kSecond);
  EXPECT_EQ(Text(kNumber), "100.5");
  EXPECT_EQ(Entries(), (Log{"changed number", "lost number", "clicked second"}));
}

TEST_F(NumberBoxTest, TidyTextIsLeftAlone) {
  toolkit::memory::Type(backend, "100");
  Entries().clear();
  toolkit::memory::Click(backend, kPlain);
  // The tidy-up does not set an equal text again; doing so would raise a content change for a
  // number nobody edited.
  EXPECT_EQ(backend.State(kNumber).textsSet, 0);
  EXPECT_EQ(Entries(), (Log{"lost number"}));
}

TEST_F(NumberBoxTest, CaretGoesWhereTheSelectionBegan) {
  toolkit::memory::Type(backend, "0071");
  // The ends are given in reverse, 3 and 1. The caret goes to the lower one, and both ends meet
  // there, so no selection is left.
  backend.State(kNumber).selectionStart = 3;
  backend.State(kNumber).selectionEnd = 1;
  toolkit::memory::Click(backend, kPlain);
  EXPECT_EQ(Text(kNumber), "71");
  EXPECT_EQ(backend.State(kNumber).selectionStart, 1);
  EXPECT_EQ(backend.State(kNumber).selectionEnd, 1);
}

TEST_F(NumberBoxTest, CaretBeyondTheNewTextGoesToItsEnd) {
  toolkit::memory::Type(backend, "0071");  // caret at 4
  toolkit::memory::Click(backend, kPlain);
  // The old caret position 4 lies past the end of "71", so it is cut to the new length 2.
  EXPECT_EQ(backend.State(kNumber).selectionStart, 2);
}

// No other control takes the focus here, so the tidy-up cannot depend on a click or Tab inside the
// window.
TEST_F(NumberBoxTest, LosingTheActivationTidiesToo) {
  toolkit::memory::Type(backend, "3.0");
  toolkit::memory::Deactivate(backend);
  EXPECT_EQ(Text(kNumber), "3");
}

}  // namespace
}  // namespace toolkit_tests

// The Qt backend's edge between CP936 bytes and Qt's UTF-16.
#include "toolkit/qt/cp936_text.h"

#include <gtest/gtest.h>

#include <string>

namespace toolkit::qt {
namespace {

// A pair that must convert exactly in either direction; why is printed when it does not.
struct Case {
  const char* why;
  const char16_t* unicode;
  const char* cp936;
};

// Both directions, for texts that have a CP936 form.
constexpr Case kRoundTrips[] = {
    {"empty", u"", ""},
    {"ASCII with CR LF", u"1.5e+006\r\n", "1.5e+006\r\n"},
    {"Chinese", u"请输入透支金额", "\xC7\xEB\xCA\xE4\xC8\xEB\xCD\xB8\xD6\xA7\xBD\xF0\xB6\xEE"},
    {"full-width digits", u"１００", "\xA3\xB1\xA3\xB0\xA3\xB0"},
    {"the summary separator", u"——", "\xA1\xAA\xA1\xAA"},
    {"full-width colon", u"：", "\xA3\xBA"},
};

TEST(Cp936Text, ConvertsBothWays) {
  for (const Case& c : kRoundTrips) {
    const QString unicode = QString::fromUtf16(c.unicode);
    EXPECT_EQ(ToCp936(unicode), c.cp936) << c.why;
    EXPECT_EQ(FromCp936(c.cp936), unicode) << c.why;
  }
}

TEST(Cp936Text, WritesAQuestionMarkForEachCharacterWithoutACp936Form) {
  EXPECT_EQ(ToCp936(QString::fromUtf16(u"a\U0001F600b")), "a?b") << "outside the BMP: one ?";
  EXPECT_EQ(ToCp936(QString::fromUtf16(u"\u0E01\u0E02")), "??") << "Thai";
  // Built from single units because a string literal cannot name a surrogate by itself. Neither
  // half has a partner next to it, so each becomes its own question mark and the digit between
  // them survives.
  const QChar loneSurrogates[] = {QChar(0xD800), QChar(u'1'), QChar(0xDC00)};
  EXPECT_EQ(ToCp936(QString(loneSurrogates, 3)), "?1?");
}

TEST(Cp936Text, ReadsBytesThatAreNoCharacterAsQuestionMarks) {
  // The literal is split because a hex escape takes all the hex digits that follow: "\xFF2" would
  // be read as one escape.
  EXPECT_EQ(FromCp936("1\xFF"
                      "2"),
            QString::fromUtf16(u"1?2"));
  EXPECT_EQ(FromCp936("1\xC7"), QString::fromUtf16(u"1?")) << "a lead byte at the end";
}

TEST(Cp936Text, HugeTextsConvertWhole) {
  // The size is checked before the way back, so a text cut short on reading is told apart from one
  // cut on writing.
  const std::string bytes(10'000'000, '7');
  const QString unicode = FromCp936(bytes);
  EXPECT_EQ(unicode.size(), 10'000'000);
  EXPECT_EQ(ToCp936(unicode), bytes);
}

// A machine without the conversion would otherwise show a window of empty captions.
TEST(Cp936TextDeathTest, AMissingConversionStopsTheProcessAndSaysWhich) {
  // The target comes first and the source second, the reverse of their order in the message. The
  // call runs in a child process, so the test itself survives the stop.
  EXPECT_DEATH(OpenConversion("CP936", "NO-SUCH-CHARSET"),
               "iconv cannot convert from NO-SUCH-CHARSET to CP936");
}

}  // namespace
}  // namespace toolkit::qt

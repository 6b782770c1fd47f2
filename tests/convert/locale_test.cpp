// The program runs with the C locale taken from the environment (a German one writes 1,5 and
// groups with "."); no conversion may notice.
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "convert/cp936_literal.h"
#include "convert/fixed_format.h"
#include "convert/number_to_text.h"
#include "convert/text_to_number.h"
#include "tests/convert/text_result.h"

namespace {

struct KeyResults {
  float number;
  float fullWidthNumber;
  double parsed;
  std::optional<std::string> floatText, doubleText, exponentText, formatted, grouped;

  // Comparing floating-point members with == works here because no key case yields a NaN, which
  // would differ from itself.
  bool operator==(const KeyResults&) const = default;
};

KeyResults RunKeyCases() {
  return {TextToNumber("123.45"),
          TextToNumber("１．５"_cp936),
          ParseDecimal("1.5e3"),
          Take(FloatToText(833.33f)),
          Take(DoubleToText(8333.333333333334)),
          Take(DoubleToText(1e15)),
          Take(FormatFixed(1234567.891, true, 2, true)),
          Take(FormatFixed(0.5, true, 2, false))};
}

TEST(LocaleTest, GermanLocaleGivesTheSameBytes) {
  // The baseline must be computed before the locale is switched.
  const KeyResults inC = RunKeyCases();
  EXPECT_EQ(inC.formatted, "1,234,567.89");
  // The name is copied into a string because a later setlocale call may overwrite the one it
  // returned.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // A failed setlocale leaves the locale as it was, so skipping needs no restore.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated on this machine "
                    "(generate it with locale-gen to run this test)";
  }
  const KeyResults inGerman = RunKeyCases();
  // Restored before the checks, so their outcome cannot leave later tests in the German locale.
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_TRUE(inGerman == inC);
  // Fixed values catch an error that both runs share.
  EXPECT_EQ(inGerman.doubleText, "8333.333333333");
  EXPECT_EQ(inGerman.number, 123.45f);
}

}  // namespace

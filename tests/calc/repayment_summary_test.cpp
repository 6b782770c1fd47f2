#include "calc/repayment_summary.h"

#include <clocale>
#include <string>
#include <vector>

#include "calc/plan_calculation.h"
#include "tests/calc/calc_fixture.h"

namespace {

// The captions, written out here rather than taken from the program, so that a wrong byte in
// either place shows.
const std::string kPrincipal = "\xC3\xBF\xD4\xC2\xBB\xB9\xC7\xB7\xBF\xEE:";   // 每月还欠款:
const std::string kMonthlyFee = "\xC3\xBF\xD4\xC2\xCA\xD6\xD0\xF8\xB7\xD1:";  // 每月手续费:
const std::string kMonthlyTotal = "\xC3\xBF\xD4\xC2\xD7\xDC\xB9\xB2:";        // 每月总共:
const std::string kSeparator =
    "\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA";  // ————————
const std::string kTotalFee = "\xC6\xDA\xD7\xDC\xCA\xD6\xD0\xF8\xB7\xD1:";  // 期总手续费:
const std::string kTotalRepayment =
    "\xC6\xDA\xD7\xDC\xBB\xB9\xBF\xEE\xBD\xF0\xB6\xEE:";  // 期总还款金额:

struct SummaryCase {
  std::string amount;
  Control term;
  // Figure texts of lines 1, 2, 3, 5 and 6, and the term that begins lines 5 and 6.
  const char* principal;
  const char* monthlyFee;
  const char* monthlyTotal;
  const char* termText;
  const char* totalFee;
  const char* totalRepayment;
  const char* why;
};

// clang-format off
const SummaryCase kSummaries[] = {
  // amount     term            line 1     line 2       line 3          term  line 5        line 6
  {"100",      Control::单选框1, "8.33",   "0.65",      "8.98",         "12", "7.80",       "107.80",
   "everyday amount"},
  {"0",        Control::单选框1, "0",      "0.00",      "0.00",         "12", "0.00",       "0.00",
   "zero: line 1 plain, the rest with two decimals"},
  {"-100",     Control::单选框1, "-8.33",  "-0.65",     "-8.98",        "12", "-7.80",      "-107.80",
   "negative"},
  {"123456",   Control::单选框1, "10288",  "802.46",    "11,090.46",    "12", "9,629.57",   "133,085.56",
   "thousands separators everywhere but line 1"},
  {"12000000", Control::单选框1, "1e+006", "78,000.00", "1,078,000.00", "12", "936,000.00", "12,936,000.00",
   "line 1 switches to the exponent form at 1000000"},
  {"12345.67", Control::单选框3, "514.4",  "88.89",     "603.29",       "24", "2,133.33",   "14,479.00",
   "six significant digits on line 1"},
  {"1e39",     Control::单选框2, "1.#INF", "1.#INF",    "1.#INF",       "18", "1.#INF",     "1.#INF",
   "infinite amount"},
  {"-1e39",    Control::单选框3, "-1.#INF", "-1.#INF",  "-1.#INF",      "24", "-1.#INF",    "-1.#INF",
   "negative infinite amount"},
};
// clang-format on

std::string ExpectedSummary(const SummaryCase& c) {
  return kPrincipal + c.principal + "\r\n" +             //
         kMonthlyFee + c.monthlyFee + "\r\n" +           //
         kMonthlyTotal + c.monthlyTotal + "\r\n" +       //
         kSeparator + "\r\n" +                           //
         c.termText + kTotalFee + c.totalFee + "\r\n" +  //
         c.termText + kTotalRepayment + c.totalRepayment + "\r\n";
}

void Recalculate(const std::string& amount, Control term) {
  test_window::SetText(Control::编辑框1, amount);
  test_window::CheckTerm(term);
  RecalculatePlan();
  ShowRepaymentSummary();
}

TEST_F(CalcTest, SummaryHasSixLinesOfCaptionAndFigure) {
  for (const SummaryCase& c : kSummaries) {
    SCOPED_TRACE(c.why);
    Recalculate(c.amount, c.term);
    EXPECT_EQ(test_window::Text(Control::标签2), ExpectedSummary(c));
  }
}

// The whole text byte for byte, as the label gets it.
TEST_F(CalcTest, SummaryBytesFor100Over12) {
  Recalculate("100", Control::单选框1);
  EXPECT_EQ(test_window::Text(Control::标签2),
            "\xC3\xBF\xD4\xC2\xBB\xB9\xC7\xB7\xBF\xEE:8.33\r\n"
            "\xC3\xBF\xD4\xC2\xCA\xD6\xD0\xF8\xB7\xD1:0.65\r\n"
            "\xC3\xBF\xD4\xC2\xD7\xDC\xB9\xB2:8.98\r\n"
            "\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\r\n"
            "12\xC6\xDA\xD7\xDC\xCA\xD6\xD0\xF8\xB7\xD1:7.80\r\n"
            "12\xC6\xDA\xD7\xDC\xBB\xB9\xBF\xEE\xBD\xF0\xB6\xEE:107.80\r\n");
}

// The term 12 is checked and the box holds 10; the user types a third character, 0.
TEST_F(CalcTest, RoadOfOneEvent) {
  Recalculate("10", Control::单选框1);
  Recalculate("100", Control::单选框1);
  EXPECT_EQ(test_window::Text(Control::标签2), ExpectedSummary(kSummaries[0]));
  EXPECT_EQ(test_window::TextsSet(Control::标签2), 2);
  EXPECT_EQ(test_window::TextsSet(Control::标签5), 0);
}

// A short summary after a long one: nothing of the earlier text survives.
TEST_F(CalcTest, SummaryIsRebuiltInFull) {
  Recalculate("-1e39", Control::单选框3);
  Recalculate("0", Control::单选框1);
  EXPECT_EQ(test_window::Text(Control::标签2), ExpectedSummary(kSummaries[1]));
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Figures near the top of the single-precision range give a summary longer than any everyday
// one; every line must still be whole.
TEST_F(CalcTest, HugeFiguresKeepEveryLine) {
  Recalculate("3e38", Control::单选框1);
  const std::string& summary = test_window::Text(Control::标签2);
  const std::vector<std::string> lines = LinesOf(summary);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], kPrincipal + "2.5e+037");
  EXPECT_EQ(lines[1].rfind(kMonthlyFee + "1.9", 0), 0u);
  EXPECT_EQ(lines[2].rfind(kMonthlyTotal + "2.6", 0), 0u);
  EXPECT_EQ(lines[3], kSeparator);
  EXPECT_EQ(lines[4].rfind("12" + kTotalFee + "2.3", 0), 0u);
  EXPECT_EQ(lines[5].rfind("12" + kTotalRepayment + "3.2", 0), 0u);
  EXPECT_EQ(summary.substr(summary.size() - 2), "\r\n");
}

TEST_F(CalcTest, SummaryIgnoresTheCLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 missing";
  Recalculate("123456", Control::单选框1);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(test_window::Text(Control::标签2), ExpectedSummary(kSummaries[3]));
}

}  // namespace

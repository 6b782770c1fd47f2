/*
 * Checks the six-line repayment summary, from an amount text and a term through CalculatePlan and
 * ComposeRepaymentSummary to CP936 bytes. Expected texts come from a table of figures joined by
 * RepaymentSummary, and one is written out in full. The remaining tests cover reuse of a buffer,
 * figures near the single-precision limit, heap use and the C locale. Some of them pick table rows
 * by index, so the order of kSummaries matters.
 */
#include "calc/repayment_summary.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "calc/plan_calculation.h"
#include "convert/cp936_literal.h"
#include "tests/support/counting_heap.h"
#include "tests/support/expected_summaries.h"

namespace {

struct SummaryCase {
  const char* amount;
  std::int32_t term;
  // Figure texts of lines 1, 2, 3, 5 and 6, and the term that begins lines 5 and 6.
  const char* principal;
  const char* monthlyFee;
  const char* monthlyTotal;
  const char* termText;
  const char* totalFee;
  // The amount plus the total fee: 100 plus 7.80 is 107.80, whereas twelve times the rounded 8.98
  // would be 107.76.
  const char* totalRepayment;
  const char* why;
};

// clang-format off
const SummaryCase kSummaries[] = {
  // amount     term line 1     line 2       line 3          term  line 5        line 6
  {"100",       12,  "8.33",   "0.65",      "8.98",         "12", "7.80",       "107.80",
   "everyday amount"},
  {"0",         12,  "0",      "0.00",      "0.00",         "12", "0.00",       "0.00",
   "zero: line 1 plain, the rest with two decimals"},
  {"-100",      12,  "-8.33",  "-0.65",     "-8.98",        "12", "-7.80",      "-107.80",
   "negative"},
  {"123456",    12,  "10288",  "802.46",    "11,090.46",    "12", "9,629.57",   "133,085.56",
   "thousands separators everywhere but line 1"},
  {"12000000",  12,  "1e+006", "78,000.00", "1,078,000.00", "12", "936,000.00", "12,936,000.00",
   "line 1 switches to the exponent form at 1000000"},
  {"12345.67",  24,  "514.4",  "88.89",     "603.29",       "24", "2,133.33",   "14,479.00",
   "six significant digits on line 1"},
  {"1e39",      18,  "1.#INF", "1.#INF",    "1.#INF",       "18", "1.#INF",     "1.#INF",
   "infinite amount"},
  {"-1e39",     24,  "-1.#INF", "-1.#INF",  "-1.#INF",      "24", "-1.#INF",    "-1.#INF",
   "negative infinite amount"},
};
// clang-format on

std::string Expected(const SummaryCase& c) {
  return RepaymentSummary(c.principal, c.monthlyFee, c.monthlyTotal, c.termText, c.totalFee,
                          c.totalRepayment);
}

// The result becomes a std::string before the local buffer goes out of scope, so callers may keep
// it.
std::string SummaryOf(const char* amount, std::int32_t term) {
  SummaryText summary;
  return ComposeRepaymentSummary(CalculatePlan(amount, term), summary);
}

TEST(RepaymentSummary, SixLinesOfCaptionAndFigure) {
  for (const SummaryCase& c : kSummaries) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(SummaryOf(c.amount, c.term), Expected(c));
  }
}

// The whole text byte for byte, written out apart from the builder.
TEST(RepaymentSummary, BytesFor100Over12) {
  EXPECT_EQ(SummaryOf("100", 12), Cp936("每月还欠款:8.33\r\n"
                                        "每月手续费:0.65\r\n"
                                        "每月总共:8.98\r\n"
                                        "————————\r\n"
                                        "12期总手续费:7.80\r\n"
                                        "12期总还款金额:107.80\r\n"));
}

// A short summary after a long one in the same buffer: nothing of the earlier text survives.
TEST(RepaymentSummary, IsComposedInFullEachTime) {
  SummaryText summary;
  ComposeRepaymentSummary(CalculatePlan("-1e39", 24), summary);
  // Index 1 is the row for amount 0, matching the call; a row inserted above it would break both
  // checks.
  EXPECT_EQ(ComposeRepaymentSummary(CalculatePlan("0", 12), summary), Expected(kSummaries[1]));
  EXPECT_EQ(summary.length, Expected(kSummaries[1]).size());
}

// Returns the lines that end in CR LF, without those ends. An unfinished tail is dropped: "a\r\nb"
// gives only "a".
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  // The second byte of a CP936 character is 0x40 or higher, so the search cannot match inside one.
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Figures near the top of the single-precision range give the longest summaries; every line
// must still be whole.
TEST(RepaymentSummary, HugeFiguresKeepEveryLine) {
  for (const char* amount : {"3e38", "-3.4e38"}) {
    SCOPED_TRACE(amount);
    const std::string summary = SummaryOf(amount, 12);
    const std::string sign = amount[0] == '-' ? "-" : "";
    const std::vector<std::string> lines = LinesOf(summary);
    // The indexing below needs all six lines, so a wrong count must stop the test.
    ASSERT_EQ(lines.size(), 6u);
    // Both amounts give a monthly principal starting with 2: 3e38 / 12 is 2.5e37 and -3.4e38 / 12
    // is about -2.83e37.
    EXPECT_EQ(lines[0].rfind(Cp936("每月还欠款:") + sign + "2.", 0), 0u);
    EXPECT_EQ(lines[1].rfind(Cp936("每月手续费:") + sign, 0), 0u);
    EXPECT_EQ(lines[2].rfind(Cp936("每月总共:") + sign, 0), 0u);
    EXPECT_EQ(lines[3], Cp936("————————"));
    EXPECT_EQ(lines[4].rfind("12" + Cp936("期总手续费:") + sign, 0), 0u);
    EXPECT_EQ(lines[5].rfind("12" + Cp936("期总还款金额:") + sign, 0), 0u);
    // LinesOf would silently drop a cut-off seventh line, so the end of the text is checked
    // separately.
    EXPECT_EQ(summary.substr(summary.size() - 2), "\r\n");
  }
  // The loop has already asserted six lines for this same amount and term, so the indexes are in
  // range.
  const std::vector<std::string> lines = LinesOf(SummaryOf("3e38", 12));
  EXPECT_EQ(lines[0], Cp936("每月还欠款:2.5e+037"));
  // The fee is 3e38 times 0.0065, or 1.95e36. That makes the monthly total 2.695e37, the total fee
  // 2.34e37 and the total repayment 3.234e38, of which only the leading digits are compared.
  EXPECT_EQ(lines[1].rfind(Cp936("每月手续费:1.9"), 0), 0u);
  EXPECT_EQ(lines[2].rfind(Cp936("每月总共:2.6"), 0), 0u);
  EXPECT_EQ(lines[4].rfind("12" + Cp936("期总手续费:2.3"), 0), 0u);
  EXPECT_EQ(lines[5].rfind("12" + Cp936("期总还款金额:3.2"), 0), 0u);
}

// A keystroke joins its summary without a heap block; the rare huge figure takes FormatFixed's
// block and gives it back.
TEST(RepaymentSummary, TakesNoHeapBlockForEverydayFigures) {
  // Both plans are calculated before the counting heap is set up, so only composing is counted.
  const PlanState everyday = CalculatePlan("12345.67", 24);
  const PlanState huge = CalculatePlan("3e38", 12);
  ScopedTestHeap heap;
  SummaryText summary;
  ComposeRepaymentSummary(everyday, summary);
  EXPECT_EQ(testHeap.allocations, 0);
  ComposeRepaymentSummary(huge, summary);
  EXPECT_GT(testHeap.allocations, 0);
  // Checked while the summary is still in scope, so the buffer itself may not be holding a block
  // either.
  EXPECT_EQ(testHeap.live, 0);
}

TEST(RepaymentSummary, IgnoresTheCLocale) {
  // This call also switches the locale. German formatting swaps the roles of comma and point, so
  // 11,090.46 would read 11.090,46.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 missing";
  const std::string summary = SummaryOf("123456", 12);
  // Restored before the check, so later tests in the process run under the "C" locale whatever the
  // outcome.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(summary, Expected(kSummaries[3]));
}

}  // namespace

/*
 * Checks the text shown for the instalments still open after a given repaid count. The table rows
 * pass through Compose against one plan, 100 over 12. Each result is either null, for no summary,
 * or compared with a text that RemainingSummary builds from the expected count and total. The
 * other tests leave the table and push the amount or the count to its extreme.
 */
#include "calc/remaining_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/plan_calculation.h"
#include "tests/support/expected_summaries.h"

namespace {

struct RemainingCase {
  bool amountPresent;
  const char* repaid;
  const char* count;  // null: there is no summary, the label is emptied
  const char* total;
  const char* why;
};

// With amount 100 over 12 instalments, monthly total 8.98.
// clang-format off
const RemainingCase kRemaining[] = {
  // amount repaid   count    total
  {true,    "3",     "9",     "80.82",    "some repaid"},
  {true,    "11",    "1",     "8.98",     "one left"},
  {true,    "12",    nullptr, nullptr,    "none left"},
  {true,    "13",    nullptr, nullptr,    "more than the term"},
  {true,    "",      nullptr, nullptr,    "empty box"},
  {true,    nullptr, nullptr, nullptr,    "absent text: an empty box"},
  {true,    "0",     "12",    "107.76",   "the rounded monthly total: 107.76, not the summary's 107.80"},
  {true,    "abc",   "12",    "107.76",   "pasted letters: a text, read as 0"},
  {true,    "-3",    "15",    "134.70",   "negative count"},
  {true,    "2.9",   "10",    "89.80",    "the count is read as an integer"},
  {true,    "-1000", "1012",  "9,087.76", "thousands separators on the total only"},
  {false,   "3",     nullptr, nullptr,    "no amount"},
};
// clang-format on

const char* Compose(const PlanState& plan, bool amountPresent, const char* repaid,
                    SummaryText& summary) {
  return ComposeRemainingSummary(plan, amountPresent, repaid, summary);
}

// The count is the term less the repaid count, and the total is that count times the rounded
// monthly total: "3" leaves 9, and 9 times 8.98 is 80.82; "-3" gives 15 and 134.70.
TEST(RemainingSummary, CountAndTotalFollowTheRepaidCount) {
  const PlanState plan = CalculatePlan("100", 12);
  for (const RemainingCase& c : kRemaining) {
    SCOPED_TRACE(c.why);
    SummaryText summary;
    const char* text = Compose(plan, c.amountPresent, c.repaid, summary);
    if (c.count == nullptr) {
      EXPECT_EQ(text, nullptr);
    } else {
      // The comparison below reads through the pointer, so a null has to end the test here.
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text, RemainingSummary(c.count, c.total));
    }
  }
}

TEST(RemainingSummary, InfinitePlanGivesInfiniteTotal) {
  SummaryText summary;
  const char* text = Compose(CalculatePlan("1e39", 12), true, "3", summary);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text, RemainingSummary("9", "1.#INF"));
}

// Counts far beyond the term, wrapped or not, still give whole texts.
TEST(RemainingSummary, ExtremeCountsKeepBothLines) {
  SummaryText summary;
  const char* text = Compose(CalculatePlan("-3e38", 24), true, "-2147483648", summary);
  ASSERT_NE(text, nullptr);
  const std::string shown = text;
  // 24 less -2147483648 is 2147483672, which is above the 32-bit signed maximum. Searching
  // backwards from position 0 can match only at the start, and the total's digits are left open.
  EXPECT_EQ(shown.rfind(RemainingSummary("2147483672", ""), 0), 0u) << shown;
}

}  // namespace

#include "calc/remaining_summary.h"

#include <string>

#include "calc/plan_calculation.h"
#include "tests/calc/calc_fixture.h"

namespace {

const std::string kRemainingCount = "\xCA\xA3\xD3\xE0\xB7\xD6\xC6\xDA\xA3\xBA";  // 剩余分期：
const std::string kRemainingTotal =
    "\xCA\xA3\xD3\xE0\xBB\xB9\xBF\xEE\xD7\xDC\xB6\xEE\xA3\xBA";  // 剩余还款总额：

std::string Remaining(const char* count, const char* total) {
  return kRemainingCount + count + "\r\n" + kRemainingTotal + total;
}

struct RemainingCase {
  const char* repaid;
  const char* count;  // null: the label is emptied
  const char* total;
  const char* why;
};

// With amount 100 over 12 instalments, monthly total 8.98.
// clang-format off
const RemainingCase kRemaining[] = {
  // repaid  count    total
  {"3",      "9",     "80.82",    "some repaid"},
  {"11",     "1",     "8.98",     "one left"},
  {"12",     nullptr, nullptr,    "none left"},
  {"13",     nullptr, nullptr,    "more than the term"},
  {"",       nullptr, nullptr,    "empty box"},
  {"0",      "12",    "107.76",   "the rounded monthly total: 107.76, not the summary's 107.80"},
  {"abc",    "12",    "107.76",   "pasted letters: a text, read as 0"},
  {"-3",     "15",    "134.70",   "negative count"},
  {"2.9",    "10",    "89.80",    "the count is read as an integer"},
  {"-1000",  "1012",  "9,087.76", "thousands separators on the total only"},
};
// clang-format on

class RemainingTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    test_window::SetText(Control::编辑框1, "100");
    test_window::CheckTerm(Control::单选框1);
    RecalculatePlan();
  }
};

TEST_F(RemainingTest, CountAndTotalFollowTheRepaidCount) {
  for (const RemainingCase& c : kRemaining) {
    SCOPED_TRACE(c.why);
    test_window::SetText(Control::编辑框2, c.repaid);
    ShowRemainingSummary();
    if (c.count == nullptr) {
      EXPECT_TRUE(test_window::LastTextWasAbsent(Control::标签5));
      EXPECT_EQ(test_window::Text(Control::标签5), "");
    } else {
      EXPECT_EQ(test_window::Text(Control::标签5), Remaining(c.count, c.total));
    }
  }
}

TEST_F(RemainingTest, NoAmountEmptiesTheLabel) {
  test_window::SetText(Control::编辑框2, "3");
  ShowRemainingSummary();
  test_window::SetText(Control::编辑框1, "");
  ShowRemainingSummary();
  EXPECT_EQ(test_window::TextsSet(Control::标签5), 2);
  EXPECT_TRUE(test_window::LastTextWasAbsent(Control::标签5));
}

TEST_F(RemainingTest, InfinitePlanGivesInfiniteTotal) {
  test_window::SetText(Control::编辑框1, "1e39");
  RecalculatePlan();
  test_window::SetText(Control::编辑框2, "3");
  ShowRemainingSummary();
  EXPECT_EQ(test_window::Text(Control::标签5), Remaining("9", "1.#INF"));
}

TEST_F(RemainingTest, TouchesOnlyItsLabel) {
  test_window::SetText(Control::编辑框2, "3");
  ShowRemainingSummary();
  EXPECT_EQ(test_window::TextsSet(Control::标签2), 0);
  EXPECT_EQ(planState.monthlyTotal, 8.98f);
}

}  // namespace

#include "calc/plan_calculation.h"

#include <limits>
#include <string>

#include "tests/calc/calc_fixture.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct FiguresCase {
  std::string amount;
  Control term;
  std::int32_t expectedTerm;
  float monthlyFee, monthlyPrincipal, monthlyTotal, totalFee, totalRepayment;
  const char* why;
};

const std::string kFullWidth100 = "\xA3\xB1\xA3\xB0\xA3\xB0";  // １００
const std::string kBeyondFloat = std::string("1").append(39, '0');
const std::string kTenMegabytes(10'000'000, '9');

// Each figure is the single-precision value nearest to its two-decimal number.
// clang-format off
const FiguresCase kFigures[] = {
  // amount        term            fee     principal total   totalFee totalRepayment
  {"100",          Control::单选框1, 12, 0.65f,  8.33f,  8.98f,  7.80f,   107.80f, "term 12"},
  {"100",          Control::单选框2, 18, 0.70f,  5.56f,  6.26f,  12.60f,  112.60f, "term 18"},
  {"100",          Control::单选框3, 24, 0.72f,  4.17f,  4.89f,  17.28f,  117.28f,
   "totals from the unrounded monthly total: 117.28, not 24 x 4.89"},
  {"1",            Control::单选框1, 12, 0.01f,  0.08f,  0.09f,  0.08f,   1.08f,
   "a fee of 0.0065 rounds half away from zero"},
  {"0",            Control::单选框1, 12, 0.0f,   0.0f,   0.0f,   0.0f,    0.0f,    "zero"},
  {"",             Control::单选框1, 12, 0.0f,   0.0f,   0.0f,   0.0f,    0.0f,    "empty box"},
  {"abc",          Control::单选框2, 18, 0.0f,   0.0f,   0.0f,   0.0f,    0.0f,    "no number"},
  {"-100",         Control::单选框1, 12, -0.65f, -8.33f, -8.98f, -7.80f,  -107.80f,
   "negative, rounded symmetrically"},
  {kFullWidth100,  Control::单选框1, 12, 0.65f,  8.33f,  8.98f,  7.80f,   107.80f,
   "full-width digits"},
  {kBeyondFloat,   Control::单选框1, 12, kInf,   kInf,   kInf,   kInf,    kInf,
   "a 1 and 39 zeros: beyond single precision"},
  {"1e39",         Control::单选框2, 18, kInf,   kInf,   kInf,   kInf,    kInf,    "pasted exponent"},
  {"-1e39",        Control::单选框3, 24, -kInf,  -kInf,  -kInf,  -kInf,   -kInf,   "negative infinity"},
  {kTenMegabytes,  Control::单选框1, 12, kInf,   kInf,   kInf,   kInf,    kInf,    "a pasted 10 MB text"},
};
// clang-format on

TEST_F(CalcTest, FiguresFollowFromAmountAndCheckedTerm) {
  for (const FiguresCase& c : kFigures) {
    SCOPED_TRACE(c.why);
    test_window::SetText(Control::编辑框1, c.amount);
    test_window::CheckTerm(c.term);
    RecalculatePlan();
    EXPECT_EQ(planState.term, c.expectedTerm);
    EXPECT_EQ(planState.monthlyFee, c.monthlyFee);
    EXPECT_EQ(planState.monthlyPrincipal, c.monthlyPrincipal);
    EXPECT_EQ(planState.monthlyTotal, c.monthlyTotal);
    EXPECT_EQ(planState.totalFee, c.totalFee);
    EXPECT_EQ(planState.totalRepayment, c.totalRepayment);
  }
}

TEST_F(CalcTest, RecalculationTouchesNoLabel) {
  test_window::SetText(Control::编辑框1, "100");
  RecalculatePlan();
  EXPECT_EQ(test_window::TextsSet(Control::标签2), 0);
  EXPECT_EQ(test_window::TextsSet(Control::标签5), 0);
  EXPECT_GT(test_window::Heap().allocations, 0u) << "the amount text comes from the heap";
}

// Unreachable through the window, but a term of 0 would divide by zero.
TEST_F(CalcTest, NoBoxCheckedKeepsTheStartTerm) {
  test_window::SetChecked(Control::单选框3, false);
  test_window::SetText(Control::编辑框1, "100");
  RecalculatePlan();
  EXPECT_EQ(planState.term, 24);
  EXPECT_EQ(planState.monthlyPrincipal, 4.17f);
}

}  // namespace

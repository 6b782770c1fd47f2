/*
 * Checks the figures that an amount text and a term lead to, compared exactly in single precision,
 * and how a recalculation behaves when the window gives no term. The table cases call
 * CalculatePlan directly and share no state. The window case works on globals, so its order
 * matters: install stub window functions, reset planState, run RecalculatePlan, put the earlier
 * functions back, then look at the results.
 */
#include "calc/plan_calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "calc/plan_state.h"
#include "convert/block_heap.h"
#include "convert/cp936_literal.h"
#include "ui/window_ops.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// expectedTerm differs from term only where the given term is not 12, 18 or 24. The amount is a
// std::string so that a case can own a text built at run time.
struct FiguresCase {
  std::string amount;
  std::int32_t term;
  std::int32_t expectedTerm;
  float monthlyFee, monthlyPrincipal, monthlyTotal, totalFee, totalRepayment;
  const char* why;
};

const std::string kBeyondFloat = std::string("1").append(39, '0');
// Parentheses select the constructor taking a count and a character. Both long texts stand above
// kFigures because objects in a file are initialised in order of definition, and the table copies
// them.
const std::string kTenMegabytes(10'000'000, '9');

// Each figure is the single-precision value nearest to its two-decimal number.
// clang-format off
const FiguresCase kFigures[] = {
  // amount           term  shown  fee     principal total   totalFee totalRepayment
  {"100",             12,   12,    0.65f,  8.33f,  8.98f,  7.80f,   107.80f, "term 12"},
  {"100",             18,   18,    0.70f,  5.56f,  6.26f,  12.60f,  112.60f, "term 18"},
  {"100",             24,   24,    0.72f,  4.17f,  4.89f,  17.28f,  117.28f,
   "totals from the unrounded monthly total: 117.28, not 24 x 4.89"},
  {"1",               12,   12,    0.01f,  0.08f,  0.09f,  0.08f,   1.08f,
   "a fee of 0.0065 rounds half away from zero"},
  {"0",               12,   12,    0.0f,   0.0f,   0.0f,   0.0f,    0.0f,    "zero"},
  {"",                12,   12,    0.0f,   0.0f,   0.0f,   0.0f,    0.0f,    "empty box"},
  {"abc",             18,   18,    0.0f,   0.0f,   0.0f,   0.0f,    0.0f,    "no number"},
  {"-100",            12,   12,    -0.65f, -8.33f, -8.98f, -7.80f,  -107.80f,
   "negative, rounded symmetrically"},
  {Cp936("１００"),   12,   12,    0.65f,  8.33f,  8.98f,  7.80f,   107.80f, "full-width digits"},
  {kBeyondFloat,      12,   12,    kInf,   kInf,   kInf,   kInf,    kInf,
   "a 1 and 39 zeros: beyond single precision"},
  {"1e39",            18,   18,    kInf,   kInf,   kInf,   kInf,    kInf,    "pasted exponent"},
  {"-1e39",           24,   24,    -kInf,  -kInf,  -kInf,  -kInf,   -kInf,   "negative infinity"},
  {kTenMegabytes,     12,   12,    kInf,   kInf,   kInf,   kInf,    kInf,    "a pasted 10 MB text"},
  {"100",             0,    24,    0.72f,  4.17f,  4.89f,  17.28f,  117.28f,
   "a term of 0 would divide by zero: the start term stands"},
  {"100",             36,   24,    0.72f,  4.17f,  4.89f,  17.28f,  117.28f, "no such term"},
};
// clang-format on

TEST(PlanCalculation, FiguresFollowFromAmountAndTerm) {
  for (const FiguresCase& c : kFigures) {
    SCOPED_TRACE(c.why);
    const PlanState plan = CalculatePlan(c.amount.c_str(), c.term);
    EXPECT_EQ(plan.term, c.expectedTerm);
    // Exact equality also covers the overflow cases: infinities match only with the same sign, and
    // a NaN such as infinity minus infinity would fail.
    EXPECT_EQ(plan.monthlyFee, c.monthlyFee);
    EXPECT_EQ(plan.monthlyPrincipal, c.monthlyPrincipal);
    EXPECT_EQ(plan.monthlyTotal, c.monthlyTotal);
    EXPECT_EQ(plan.totalFee, c.totalFee);
    EXPECT_EQ(plan.totalRepayment, c.totalRepayment);
  }
}

TEST(PlanCalculation, AbsentTextIsAnEmptyBox) {
  EXPECT_EQ(CalculatePlan(nullptr, 12).monthlyTotal, 0.0f);
}

// A window in which no radio box is checked, which the real window never reaches; it counts the
// texts set on its labels.
int labelTextsSet = 0;
// Hands out a fresh heap block of 4 bytes, terminating zero included, because the static array
// could not be released as a block.
char* ReadHundred(MainWindowControl) {
  static constexpr char kHundred[] = "100";
  auto* block = static_cast<char*>(AllocateMemory(sizeof kHundred));
  std::copy(std::begin(kHundred), std::end(kHundred), block);
  return block;
}
std::int32_t NoneChecked(MainWindowControl) {
  return 0;
}
void CountText(MainWindowControl, const char*) {
  ++labelTextsSet;
}

TEST(RecalculatePlan, NoBoxCheckedKeepsTheStartTermAndTouchesNoLabel) {
  const WindowOps before =
      InstallWindowOps({ReadHundred, NoneChecked, CountText, AllocateBlock, ReleaseBlock});
  // Starts from the default plan, so the term of 24 expected below cannot come from an earlier
  // calculation.
  planState = PlanState{};
  RecalculatePlan();
  InstallWindowOps(before);
  EXPECT_EQ(planState.term, 24);
  // 100 / 24 = 4.1667, rounded to 4.17: the amount was read and calculated although no term was
  // chosen.
  EXPECT_EQ(planState.monthlyPrincipal, 4.17f);
  EXPECT_EQ(labelTextsSet, 0);
}

}  // namespace

#include "calc/plan_calculation.h"

#include <cstdint>

#include "calc/plan_state.h"
#include "convert/decimal_rounding.h"
#include "convert/double_precision.h"
#include "convert/text_to_number.h"
#include "ui/main_window_controls.h"
#include "ui/window_ops.h"

namespace {

struct TermRow {
  MainWindowControl radioBox;
  std::int32_t term;
  float monthlyRate;  // single precision on purpose: the products use 0.006500000134110451 etc.
};

constexpr TermRow kTermTable[] = {
    {MainWindowControl::单选框1, 12, 0.0065f},
    {MainWindowControl::单选框2, 18, 0.007f},
    {MainWindowControl::单选框3, 24, 0.0072f},
};

const TermRow& RowOfTerm(std::int32_t term) {
  for (const TermRow& row : kTermTable) {
    if (row.term == term) return row;
  }
  return kTermTable[2];
}

// The window keeps one box checked at all times. Should it ever hold none, the term the window
// starts with (the last row) stands rather than a term of 0, which would divide by zero.
std::int32_t CheckedTerm() {
  for (const TermRow& row : kTermTable) {
    if (IsControlChecked(row.radioBox) != 0) return row.term;
  }
  return kTermTable[2].term;
}

// An intermediate formed with a 64-bit significand, kept as double, then stored as float.
float Stored(long double exact) {
  return ToSinglePrecision(ToDoublePrecision(exact));
}

float RoundedToCents(float figure) {
  return ToSinglePrecision(RoundToDecimals(figure, 2));
}

}  // namespace

PlanState CalculatePlan(const char* amountText, std::int32_t term) {
  const long double amount = TextToNumber(amountText);
  const TermRow& row = RowOfTerm(term);
  const long double months = row.term;

  // The figures, the totals from the monthly figures before these are rounded.
  PlanState plan{};
  plan.term = row.term;
  plan.monthlyFee = Stored(amount * row.monthlyRate);
  plan.monthlyPrincipal = Stored(amount / months);
  plan.monthlyTotal = Stored(static_cast<long double>(plan.monthlyPrincipal) + plan.monthlyFee);
  plan.totalRepayment = Stored(plan.monthlyTotal * months);
  plan.totalFee = Stored(plan.monthlyFee * months);

  // Every figure to cents, in this order.
  plan.monthlyFee = RoundedToCents(plan.monthlyFee);
  plan.monthlyPrincipal = RoundedToCents(plan.monthlyPrincipal);
  plan.monthlyTotal = RoundedToCents(plan.monthlyTotal);
  plan.totalRepayment = RoundedToCents(plan.totalRepayment);
  plan.totalFee = RoundedToCents(plan.totalFee);
  return plan;
}

void RecalculatePlan() {
  char* amountText = ReadControlText(MainWindowControl::编辑框1);
  planState = CalculatePlan(amountText, CheckedTerm());
  ReleaseMemory(amountText);
}

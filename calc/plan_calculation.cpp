#include "calc/plan_calculation.h"

#include <cstdint>

#include "calc/plan_state.h"
#include "convert/decimal_rounding.h"
#include "convert/double_precision.h"
#include "convert/text_to_number.h"
#include "ui/window_ops.h"

namespace {

struct TermRow {
  Control radioBox;
  std::int32_t term;
  float monthlyRate;  // single precision on purpose: the products use 0.006500000134110451 etc.
};

constexpr TermRow kTermTable[] = {
    {Control::单选框1, 12, 0.0065f},
    {Control::单选框2, 18, 0.007f},
    {Control::单选框3, 24, 0.0072f},
};

float ReadAmount() {
  char* text = ReadControlText(Control::编辑框1);
  const float amount = TextToNumber(text);
  ReleaseMemory(text);
  return amount;
}

// The window keeps one box checked at all times. Should it ever hold none, the term the window
// starts with (the last row) stands rather than a term of 0, which would divide by zero.
const TermRow& CheckedTerm() {
  for (const TermRow& row : kTermTable) {
    if (IsControlChecked(row.radioBox) != 0) return row;
  }
  return kTermTable[2];
}

// An intermediate formed with a 64-bit significand, kept as double, then stored as float.
float Stored(long double exact) {
  return ToSinglePrecision(ToDoublePrecision(exact));
}

float RoundedToCents(float figure) {
  return ToSinglePrecision(RoundToDecimals(figure, 2));
}

}  // namespace

void RecalculatePlan() {
  const long double amount = ReadAmount();
  const TermRow& row = CheckedTerm();
  const long double term = row.term;

  // Step 1: the figures, the totals from the monthly figures before these are rounded.
  planState.term = row.term;
  planState.monthlyFee = Stored(amount * row.monthlyRate);
  planState.monthlyPrincipal = Stored(amount / term);
  planState.monthlyTotal =
      Stored(static_cast<long double>(planState.monthlyPrincipal) + planState.monthlyFee);
  planState.totalRepayment = Stored(planState.monthlyTotal * term);
  planState.totalFee = Stored(planState.monthlyFee * term);

  // Step 2: every figure to cents, in this order.
  planState.monthlyFee = RoundedToCents(planState.monthlyFee);
  planState.monthlyPrincipal = RoundedToCents(planState.monthlyPrincipal);
  planState.monthlyTotal = RoundedToCents(planState.monthlyTotal);
  planState.totalRepayment = RoundedToCents(planState.totalRepayment);
  planState.totalFee = RoundedToCents(planState.totalFee);
}

#include "calc/repayment_summary.h"

#include <string_view>

#include "calc/plan_state.h"
#include "calc/summary_text.h"
#include "calc/summary_texts.h"
#include "convert/number_to_text.h"
#include "ui/window_ops.h"

namespace {

// Each figure is converted as its line is appended, and released once copied.
void AppendFigureLine(SummaryText& summary, std::string_view caption, char* figure) {
  AppendText(summary, caption);
  AppendConverted(summary, figure);
  AppendText(summary, kLineEnd);
}

}  // namespace

void ShowRepaymentSummary() {
  SummaryText summary = StartSummary();
  // The principal alone is shown in the plain six-digit form, without forced decimals.
  AppendFigureLine(summary, kPrincipalCaption, FloatToText(planState.monthlyPrincipal));
  AppendFigureLine(summary, kMonthlyFeeCaption, FormatMoney(planState.monthlyFee));
  AppendFigureLine(summary, kMonthlyTotalCaption, FormatMoney(planState.monthlyTotal));
  AppendText(summary, kSeparatorLine);
  AppendText(summary, kLineEnd);
  // Lines 5 and 6 begin with the same term text, converted once.
  char* term = IntegerToText(planState.term);
  AppendText(summary, TextView(term));
  AppendFigureLine(summary, kTotalFeeCaption, FormatMoney(planState.totalFee));
  AppendText(summary, TextView(term));
  AppendFigureLine(summary, kTotalRepaymentCaption, FormatMoney(planState.totalRepayment));
  ReleaseMemory(term);
  SetControlText(Control::标签2, summary.block);
  ReleaseMemory(summary.block);
}

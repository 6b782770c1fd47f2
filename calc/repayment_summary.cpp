#include "calc/repayment_summary.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "calc/money_text.h"
#include "calc/plan_state.h"
#include "calc/summary_text.h"
#include "calc/summary_texts.h"
#include "convert/number_to_text.h"
#include "ui/main_window_controls.h"
#include "ui/window_ops.h"

namespace {

constexpr std::size_t kTermTextCapacity = 12;  // "-2147483648" and its zero

// Captions, figures and line ends of the longest summary a plan can have.
constexpr std::size_t kLongestSummary =
    LengthOf(kPrincipalCaption) + std::size_t{kGeneralTextCapacity} + LengthOf(kMonthlyFeeCaption) +
    LengthOf(kMonthlyTotalCaption) + LengthOf(kSeparatorLine) + 2 * kTermTextCapacity +
    LengthOf(kTotalFeeCaption) + LengthOf(kTotalRepaymentCaption) + 4 * kMoneyTextCapacity +
    6 * LengthOf(kLineEnd);
static_assert(kLongestSummary < kSummaryCapacity);

void AppendMoney(SummaryText& summary, float figure) {
  AppendWritten<kMoneyTextCapacity>(summary,
                                    [figure](char* out) { return WriteMoneyText(figure, out); });
}

// Templated on the caption, so that each caption is copied by a copy of its known size.
template <std::size_t size>
void AppendMoneyLine(SummaryText& summary, const char (&caption)[size], float figure) {
  AppendText(summary, std::string_view(caption, size - 1));
  AppendMoney(summary, figure);
  AppendText(summary, kLineEnd);
}

}  // namespace

const char* ComposeRepaymentSummary(const PlanState& plan, SummaryText& summary) {
  summary.length = 0;
  // The principal alone is shown in the plain six-digit form, without forced decimals.
  AppendText(summary, kPrincipalCaption);
  AppendWritten<kGeneralTextCapacity>(
      summary, [&plan](char* out) { return WriteFloatText(plan.monthlyPrincipal, out); });
  AppendText(summary, kLineEnd);
  AppendMoneyLine(summary, kMonthlyFeeCaption, plan.monthlyFee);
  AppendMoneyLine(summary, kMonthlyTotalCaption, plan.monthlyTotal);
  AppendText(summary, kSeparatorLine);
  AppendText(summary, kLineEnd);
  // Lines 5 and 6 begin with the same term text.
  char term[kTermTextCapacity];
  const char* termEnd = std::to_chars(term, term + sizeof term, plan.term).ptr;
  const std::string_view termText(term, static_cast<std::size_t>(termEnd - term));
  AppendText(summary, termText);
  AppendMoneyLine(summary, kTotalFeeCaption, plan.totalFee);
  AppendText(summary, termText);
  AppendMoneyLine(summary, kTotalRepaymentCaption, plan.totalRepayment);
  return summary.text;
}

void ShowRepaymentSummary() {
  SummaryText summary;
  SetControlText(MainWindowControl::标签2, ComposeRepaymentSummary(planState, summary));
}

#include "calc/remaining_summary.h"

#include <cstdint>

#include "calc/money_text.h"
#include "calc/plan_state.h"
#include "calc/summary_text.h"
#include "calc/summary_texts.h"
#include "convert/double_precision.h"
#include "convert/number_to_text.h"
#include "convert/text_to_number.h"
#include "ui/main_window_controls.h"
#include "ui/window_ops.h"

namespace {

// Below this nothing counts as remaining.
constexpr double kNothingRemains = 0.0000001;

static_assert(LengthOf(kRemainingCountCaption) + std::size_t{kGeneralTextCapacity} +
                  LengthOf(kLineEnd) + LengthOf(kRemainingTotalCaption) + kMoneyTextCapacity <
              kSummaryCapacity);

// A box holds a text, whether or not it is a number.
bool IsTyped(const char* text) {
  return text != nullptr && text[0] != '\0';
}

}  // namespace

const char* ComposeRemainingSummary(const PlanState& plan, bool amountPresent,
                                    const char* repaidText, SummaryText& summary) {
  if (!amountPresent || !IsTyped(repaidText)) return nullptr;
  // Both are 32-bit integers, so the difference is exact in double precision.
  const double remaining =
      static_cast<double>(plan.term) - static_cast<double>(TextToInteger(repaidText));
  if (!(remaining > kNothingRemains)) return nullptr;

  // The remaining total uses the rounded monthly total, so it need not match the total repayment.
  summary.length = 0;
  AppendText(summary, kRemainingCountCaption);
  AppendWritten<kGeneralTextCapacity>(
      summary, [remaining](char* out) { return WriteDoubleText(remaining, out); });
  AppendText(summary, kLineEnd);
  AppendText(summary, kRemainingTotalCaption);
  const double total = ToDoublePrecision(remaining * static_cast<double>(plan.monthlyTotal));
  AppendWritten<kMoneyTextCapacity>(summary,
                                    [total](char* out) { return WriteMoneyText(total, out); });
  return summary.text;
}

void ShowRemainingSummary() {
  char* amountText = ReadControlText(MainWindowControl::编辑框1);
  const bool amountPresent = IsTyped(amountText);
  ReleaseMemory(amountText);
  char* repaidText = ReadControlText(MainWindowControl::编辑框2);
  SummaryText summary;
  SetControlText(MainWindowControl::标签5,
                 ComposeRemainingSummary(planState, amountPresent, repaidText, summary));
  ReleaseMemory(repaidText);
}

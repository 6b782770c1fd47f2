#include "calc/remaining_summary.h"

#include <cstdint>

#include "calc/plan_state.h"
#include "calc/summary_text.h"
#include "calc/summary_texts.h"
#include "convert/double_precision.h"
#include "convert/number_to_text.h"
#include "convert/text_to_number.h"
#include "ui/window_ops.h"

namespace {

// Below this nothing counts as remaining.
constexpr double kNothingRemains = 0.0000001;

bool IsPresent(const char* text) {
  return text != nullptr && text[0] != '\0';
}

bool AmountPresent() {
  char* text = ReadControlText(Control::编辑框1);
  const bool present = IsPresent(text);
  ReleaseMemory(text);
  return present;
}

struct RepaidCount {
  bool typed;  // the box holds a text, whether or not it is a number
  std::int32_t count;
};

RepaidCount ReadRepaidCount() {
  char* text = ReadControlText(Control::编辑框2);
  const RepaidCount repaid{IsPresent(text), TextToInteger(text)};
  ReleaseMemory(text);
  return repaid;
}

// The remaining total uses the rounded monthly total, so it need not match the total repayment.
char* JoinRemainingSummary(double remaining) {
  SummaryText summary = StartSummary();
  AppendText(summary, kRemainingCountCaption);
  AppendConverted(summary, DoubleToText(remaining));
  AppendText(summary, kLineEnd);
  AppendText(summary, kRemainingTotalCaption);
  AppendConverted(
      summary,
      FormatMoney(ToDoublePrecision(remaining * static_cast<double>(planState.monthlyTotal))));
  return summary.block;
}

char* RemainingSummary() {
  if (!AmountPresent()) return nullptr;
  const RepaidCount repaid = ReadRepaidCount();
  // Both are 32-bit integers, so the difference is exact in double precision.
  const double remaining = static_cast<double>(planState.term) - static_cast<double>(repaid.count);
  if (!repaid.typed || !(remaining > kNothingRemains)) return nullptr;
  return JoinRemainingSummary(remaining);
}

}  // namespace

void ShowRemainingSummary() {
  char* summary = RemainingSummary();
  SetControlText(Control::标签5, summary);
  ReleaseMemory(summary);
}

#include "ui/events.h"

#include "calc/plan_calculation.h"
#include "calc/remaining_summary.h"
#include "calc/repayment_summary.h"
#include "ui/window_ops.h"

namespace {

// The remaining summary is redone too, so that 标签5 never describes an earlier plan.
void RecalculateAll() {
  RecalculatePlan();
  ShowRepaymentSummary();
  ShowRemainingSummary();
}

void DoNothing() {}

constexpr int Index(Control control) {
  return static_cast<int>(control);
}

constexpr toolkit::Binding kBindings[] = {
    {Index(Control::编辑框1), toolkit::kEditContentChanged, RecalculateAll},
    {Index(Control::单选框1), toolkit::kRadioClicked, RecalculateAll},
    {Index(Control::单选框2), toolkit::kRadioClicked, RecalculateAll},
    {Index(Control::单选框3), toolkit::kRadioClicked, RecalculateAll},
    {Index(Control::编辑框2), toolkit::kEditContentChanged, ShowRemainingSummary},
    {toolkit::kWindowItself, toolkit::kWindowCreated, DoNothing},
};

}  // namespace

std::span<const toolkit::Binding> MainWindowBindings() {
  return kBindings;
}

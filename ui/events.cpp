/*
 * Fixed tables route the main window's events, menu picks and shortcut to functions that take no
 * arguments, so a handler is not told which control fired. The accessors return views of these
 * tables, not copies; the tables have static storage, so the spans stay valid after the call.
 */
#include "ui/events.h"

#include "calc/plan_calculation.h"
#include "calc/remaining_summary.h"
#include "calc/repayment_summary.h"
#include "convert/cp936_literal.h"
#include "ui/details.h"
#include "ui/main_window_controls.h"

namespace {

// The remaining summary is redone too, so that 标签5 never describes an earlier plan.
void RecalculateAll() {
  // The plan goes first because the summary of what remains describes it; the details text is
  // rebuilt last, once both summaries are done.
  RecalculatePlan();
  ShowRepaymentSummary();
  ShowRemainingSummary();
  RefreshDetails();
}

// A new repaid count leaves the plan and its repayment summary as they were.
void RedoRemaining() {
  ShowRemainingSummary();
  RefreshDetails();
}

void DoNothing() {}

// The enum value is the control's position in the window description, so 编辑框2 gives 7.
constexpr int Index(MainWindowControl control) {
  return static_cast<int>(control);
}

constexpr toolkit::Binding kBindings[] = {
    {Index(MainWindowControl::编辑框1), toolkit::kEditContentChanged, RecalculateAll},
    {Index(MainWindowControl::单选框1), toolkit::kRadioClicked, RecalculateAll},
    {Index(MainWindowControl::单选框2), toolkit::kRadioClicked, RecalculateAll},
    {Index(MainWindowControl::单选框3), toolkit::kRadioClicked, RecalculateAll},
    {Index(MainWindowControl::编辑框2), toolkit::kEditContentChanged, RedoRemaining},
    {toolkit::kWindowItself, toolkit::kWindowCreated, DoNothing},
};

constexpr toolkit::MenuItem kMenu[] = {
    {"分期明细…"_cp936, OpenDetails},
    {"复制摘要"_cp936, CopySummary},
};

constexpr toolkit::Shortcut kShortcuts[] = {
    {toolkit::Key::kD, {.shift = false, .ctrl = true, .alt = false}, OpenDetails},
};

}  // namespace

std::span<const toolkit::Binding> MainWindowBindings() {
  return kBindings;
}

std::span<const toolkit::MenuItem> MainWindowMenu() {
  return kMenu;
}

std::span<const toolkit::Shortcut> MainWindowShortcuts() {
  return kShortcuts;
}

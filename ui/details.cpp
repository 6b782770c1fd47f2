#include "ui/details.h"

#include <string>

#include "calc/plan_details.h"
#include "calc/plan_state.h"
#include "convert/cp936_literal.h"
#include "toolkit/control_operations.h"
#include "toolkit/file_save.h"
#include "toolkit/memory_service.h"
#include "toolkit/runtime.h"
#include "ui/program_windows.h"

namespace {

constexpr char kLineEnd[] = "\r\n";

// A control's text as a string, the block released.
std::string TextOf(toolkit::ControlRef control) {
  char* block = toolkit::ReadControlText(control);
  std::string text = block == nullptr ? std::string() : std::string(block);
  toolkit::ReleaseMemory(block);
  return text;
}

std::string BoxText(MainWindowControl control) {
  return TextOf(ControlRefOf(control));
}

// What the details describe: the boxes as they stand, and the term of the last recalculation
// (the checked one, since clicking a term recalculates).
struct PlanTexts {
  std::string amount;
  std::int32_t term;
  std::string repaid;
};

PlanTexts CurrentPlanTexts() {
  return {BoxText(MainWindowControl::编辑框1), planState.term, BoxText(MainWindowControl::编辑框2)};
}

}  // namespace

void OpenDetails() {
  const bool wasOpen = toolkit::IsWindowOpen(kDetailsWindow);
  if (toolkit::OpenWindow(kDetailsWindow, kMainWindow) && !wasOpen) RefreshDetails();
}

void CopySummary() {
  std::string summary = BoxText(MainWindowControl::标签2);
  const std::string remaining = BoxText(MainWindowControl::标签5);
  // The repayment summary ends its last line itself; the remaining one goes on a line of its own.
  if (!remaining.empty() && !summary.empty() && !summary.ends_with(kLineEnd)) summary += kLineEnd;
  summary += remaining;
  toolkit::CopyTextToClipboard(summary.c_str());
}

void RefreshDetails() {
  if (!toolkit::IsWindowOpen(kDetailsWindow)) return;
  const PlanTexts plan = CurrentPlanTexts();
  const std::string loanRate = TextOf(ControlRefOf(DetailsControl::贷款利率框));
  const std::string text =
      PlanDetailsText(plan.amount.c_str(), plan.term, plan.repaid.c_str(), loanRate.c_str());
  toolkit::SetControlText(ControlRefOf(DetailsControl::明细文本), text.c_str());
  toolkit::SetControlEnabled(ControlRefOf(DetailsControl::另存为按钮),
                             PlanDetailsListed(plan.amount.c_str(), plan.term));
}

void CopyDetails() {
  char* text = toolkit::ReadControlText(ControlRefOf(DetailsControl::明细文本));
  toolkit::CopyTextToClipboard(text);
  toolkit::ReleaseMemory(text);
}

void SaveDetails() {
  const PlanTexts plan = CurrentPlanTexts();
  if (!PlanDetailsListed(plan.amount.c_str(), plan.term)) return;
  toolkit::SaveFileAs(kDetailsWindow, PlanFileName(plan.amount.c_str(), plan.term).c_str(),
                      PlanScheduleCsv(plan.amount.c_str(), plan.term));
}

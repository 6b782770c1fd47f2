/*
 * Carries the plan from the main window's boxes to the details window, the clipboard or a file.
 * Each routine reads the boxes afresh and hands their texts to the plan functions, which do the
 * computing; no result is kept here between calls. The term is the exception, as it comes from
 * planState, so a recalculation has to store it before RefreshDetails runs. RefreshDetails fills
 * the controls first and then lets ShowListed decide which of them are seen.
 */
#include "ui/details.h"

#include <string>

#include "calc/details_tables.h"
#include "calc/line_end.h"
#include "calc/plan_details.h"
#include "calc/plan_state.h"
#include "convert/cp936_literal.h"
#include "toolkit/control_operations.h"
#include "toolkit/file_save.h"
#include "toolkit/memory_service.h"
#include "toolkit/runtime.h"
#include "ui/program_windows.h"

namespace {

// A control's text as a string, the block released.
std::string TextOf(toolkit::ControlRef control) {
  // The string copies the bytes before the block is released, so callers never hold the toolkit's
  // memory; a null block reads as an empty text.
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

constexpr auto& kFeeOpen = "（手续费"_cp936;
constexpr auto& kFeeClose = "）"_cp936;

// The notice and the tables exclude each other. The settlement controls need their own flag as
// well as listed, so a plan can be listed while they stay hidden.
void ShowListed(bool listed, bool settlementOffered, bool everySettlementOffered) {
  for (const DetailsControl control :
       {DetailsControl::明细表, DetailsControl::分期对比表, DetailsControl::分期图表})
    toolkit::SetControlVisible(ControlRefOf(control), listed);
  for (const DetailsControl control : kKeyFigures)
    toolkit::SetControlVisible(ControlRefOf(control), listed);
  for (const DetailsControl control : {DetailsControl::提前还清说明, DetailsControl::提前还清表})
    toolkit::SetControlVisible(ControlRefOf(control), listed && settlementOffered);
  toolkit::SetControlVisible(ControlRefOf(DetailsControl::各期还清表),
                             listed && everySettlementOffered);
  for (const DetailsControl control : {DetailsControl::其他还法说明, DetailsControl::其他还法表})
    toolkit::SetControlVisible(ControlRefOf(control), listed);
  toolkit::SetControlVisible(ControlRefOf(DetailsControl::提示), !listed);
}

void SetKeyFigures(const DetailsRow& figures) {
  for (std::size_t i = 0; i < std::size(kKeyFigures); ++i) {
    std::string text = kKeyFigureCaptions[i];
    text += kLineEnd;
    // Captions and figures pair up by position; when there are fewer figures than captions, the
    // remaining labels show the caption alone.
    if (i < figures.size()) text += figures[i];
    toolkit::SetControlText(ControlRefOf(kKeyFigures[i]), text.c_str());
  }
}

// The three terms' total repayment, principal and fee apart, the plan's own term marked.
toolkit::ChartContent TermsChart(const PlanDetailsTables& tables) {
  toolkit::ChartContent chart;
  for (std::size_t i = 0; i < tables.termTotals.size(); ++i) {
    // termTotals and terms run in parallel: entry i of both is the same term, so terms needs at
    // least as many rows as termTotals has entries.
    const TermTotals& totals = tables.termTotals[i];
    const DetailsRow& row = tables.terms[i];
    // The cells follow the terms table's columns: 0 the term, 2 the fee, 3 the total repayment.
    // With "10,600.00" in cell 3 and "600.00" in cell 2 the figures read "10,600.00（手续费600.00）".
    toolkit::ChartBar bar{.label = row[0],
                          .parts = {{{kPrincipalPart, totals.amountLent, totals.amountLentText},
                                     {kFeePart, totals.totalFee, row[2]}}},
                          .figures = row[3] + kFeeOpen + row[2] + kFeeClose};
    chart.bars.push_back(std::move(bar));
  }
  // The same index marks the row in the terms table, which holds because the bars are added in row
  // order.
  chart.markedBar = tables.shownTerm;
  return chart;
}

void ShowTables(const PlanDetailsTables& tables) {
  SetKeyFigures(tables.keyFigures);
  // The totals are the last row: 24 months and the totals make 25 rows, so row 24 is set apart.
  // Casting before subtracting makes an empty schedule give -1 instead of a wrapped-around size.
  const int totalsRow = static_cast<int>(tables.schedule.size()) - 1;
  toolkit::SetTableContent(ControlRefOf(DetailsControl::明细表),
                           {.rows = tables.schedule, .setApartRow = totalsRow});
  toolkit::SetTableContent(ControlRefOf(DetailsControl::分期对比表),
                           {.rows = tables.terms, .markedRow = tables.shownTerm});
  toolkit::SetControlText(ControlRefOf(DetailsControl::提前还清说明),
                          tables.settlementHeading.c_str());
  toolkit::SetTableContent(ControlRefOf(DetailsControl::提前还清表), {.rows = tables.settlement});
  toolkit::SetTableContent(ControlRefOf(DetailsControl::各期还清表),
                           {.rows = tables.everySettlement, .markedRow = tables.repaidRow});
  toolkit::SetControlText(ControlRefOf(DetailsControl::其他还法说明),
                          tables.otherWaysHeading.c_str());
  toolkit::SetTableContent(ControlRefOf(DetailsControl::其他还法表), {.rows = tables.otherWays});
  toolkit::SetChartContent(ControlRefOf(DetailsControl::分期图表), TermsChart(tables));
}

}  // namespace

void OpenDetails() {
  // Asked before OpenWindow, since afterwards a new window and one merely raised look the same.
  // Only a new one needs filling, and only after opening, because RefreshDetails returns at once
  // while the window is closed.
  const bool wasOpen = toolkit::IsWindowOpen(kDetailsWindow);
  if (toolkit::OpenWindow(kDetailsWindow, kMainWindow) && !wasOpen) RefreshDetails();
}

void CopySummary() {
  std::string summary = BoxText(MainWindowControl::标签2);
  const std::string remaining = BoxText(MainWindowControl::标签5);
  // The repayment summary ends its last line itself; the remaining one goes on a line of its own.
  if (!remaining.empty() && !summary.empty() && !summary.ends_with(kLineEnd)) summary += kLineEnd;
  // If 标签2 is empty the result is 标签5 alone, with no line end in front; if 标签5 is empty, 标签2 is
  // copied as it stands.
  summary += remaining;
  toolkit::CopyTextToClipboard(summary.c_str());
}

void RefreshDetails() {
  if (!toolkit::IsWindowOpen(kDetailsWindow)) return;
  const PlanTexts plan = CurrentPlanTexts();
  // Typing in this box runs RefreshDetails through its binding. Nothing below writes to the box,
  // so a refresh does not set off another one.
  const std::string loanRate = TextOf(ControlRefOf(DetailsControl::贷款利率框));
  const PlanDetailsTables tables =
      PlanDetailsTablesOf(plan.amount.c_str(), plan.term, plan.repaid.c_str(), loanRate.c_str());
  const bool listed = tables.listing == PlanListing::listed;
  toolkit::SetControlText(ControlRefOf(DetailsControl::提示), tables.notice.c_str());
  if (listed) {
    ShowTables(tables);
  } else {
    // Hiding alone would leave the previous plan's rows in the tables, so they are emptied too.
    // The key figures and headings keep their old texts and are only hidden.
    for (const DetailsControl table :
         {DetailsControl::明细表, DetailsControl::各期还清表, DetailsControl::分期对比表,
          DetailsControl::提前还清表, DetailsControl::其他还法表})
      toolkit::SetTableContent(ControlRefOf(table), {});
    toolkit::SetChartContent(ControlRefOf(DetailsControl::分期图表), {});
  }
  // Whether settlement is offered is read from the tables themselves: no rows means their controls
  // stay hidden.
  ShowListed(listed, !tables.settlement.empty(), !tables.everySettlement.empty());
  toolkit::SetControlEnabled(ControlRefOf(DetailsControl::另存为按钮), listed);
}

// The whole details text, as the tables and the chart show it: a spreadsheet takes it as it is.
void CopyDetails() {
  const PlanTexts plan = CurrentPlanTexts();
  const std::string loanRate = TextOf(ControlRefOf(DetailsControl::贷款利率框));
  const std::string text =
      PlanDetailsText(plan.amount.c_str(), plan.term, plan.repaid.c_str(), loanRate.c_str());
  // Unlike saving, copying does not ask whether the plan is listed: whatever PlanDetailsText
  // returns goes to the clipboard.
  toolkit::CopyTextToClipboard(text.c_str());
}

void SaveDetails() {
  const PlanTexts plan = CurrentPlanTexts();
  // Checked against the boxes as they stand now, not left to the button's state, which dates from
  // the last refresh.
  if (!PlanDetailsListed(plan.amount.c_str(), plan.term)) return;
  // The file depends on the amount and the term alone; the repaid count and the loan rate do not
  // enter it. The temporary holding the name lives until the call returns, so its pointer stays
  // valid throughout.
  toolkit::SaveFileAs(kDetailsWindow, PlanFileName(plan.amount.c_str(), plan.term).c_str(),
                      PlanScheduleCsv(plan.amount.c_str(), plan.term));
}

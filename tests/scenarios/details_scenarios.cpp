// The details window as the user meets it: opened from the main window,
// following it, copying and saving, written once as data for every backend that
// has the window.
#include <cstdint>
#include <span>
#include <string>

#include "calc/details_tables.h"
#include "calc/plan_details.h"
#include "convert/cp936_literal.h"
#include "tests/scenarios/expected_texts.h"
#include "tests/scenarios/scenario.h"
#include "tests/scenarios/steps.h"
#include "toolkit/table_content.h"

namespace scenarios {
namespace {

using namespace steps;
using C = MainWindowControl;
using D = DetailsControl;

constexpr int kOpenDetails = 0;  // the context menu's items
constexpr int kCopySummary = 1;

// The term the main window's checked radio box stands for; 0 when none is
// checked.
std::int32_t CheckedTerm(Driver& driver) {
  constexpr struct {
    C box;
    std::int32_t term;
  } kTerms[] = {{C::单选框1, 12}, {C::单选框2, 18}, {C::单选框3, 24}};
  for (const auto& [box, term] : kTerms) {
    if (driver.Checked(ControlRefOf(box))) return term;
  }
  return 0;
}

// What the details must show for the main window as it stands and the rate in
// the loan-rate box.
std::string CurrentDetails(Driver& driver) {
  const std::string loanRate =
      driver.IsOpen(kDetailsWindow) ? driver.Text(ControlRefOf(D::贷款利率框)) : std::string();
  return PlanDetailsText(driver.Text(ControlRefOf(C::编辑框1)).c_str(), CheckedTerm(driver),
                         driver.Text(ControlRefOf(C::编辑框2)).c_str(), loanRate.c_str());
}

// The schedule's rows as its table holds them; none while a notice stands in
// its place.
std::string CurrentScheduleRows(Driver& driver) {
  const PlanDetailsTables tables =
      PlanDetailsTablesOf(driver.Text(ControlRefOf(C::编辑框1)).c_str(), CheckedTerm(driver),
                          driver.Text(ControlRefOf(C::编辑框2)).c_str());
  return toolkit::AllRowsText({.rows = tables.schedule});
}

// The tables' rows for the main window as it stands and the loan-rate box.
PlanDetailsTables CurrentTables(Driver& driver) {
  const std::string loanRate = driver.Text(ControlRefOf(D::贷款利率框));
  return PlanDetailsTablesOf(driver.Text(ControlRefOf(C::编辑框1)).c_str(), CheckedTerm(driver),
                             driver.Text(ControlRefOf(C::编辑框2)).c_str(), loanRate.c_str());
}

std::string CurrentOtherWaysHeading(Driver& driver) {
  return CurrentTables(driver).otherWaysHeading;
}

std::string CurrentOtherWaysRows(Driver& driver) {
  return toolkit::AllRowsText({.rows = CurrentTables(driver).otherWays});
}

std::string CurrentEverySettlementRows(Driver& driver) {
  return toolkit::AllRowsText({.rows = CurrentTables(driver).everySettlement});
}

std::string CurrentSchedule(Driver& driver) {
  return PlanScheduleCsv(driver.Text(ControlRefOf(C::编辑框1)).c_str(), CheckedTerm(driver));
}

// The details window's words for the steps.
constexpr Step DetailsFollow() {
  return Text(D::明细表, CurrentScheduleRows);
}
// The notice in place of the tables.
constexpr Step DetailsText(std::string_view cp936) {
  return Text(D::提示, cp936);
}
constexpr Step DetailsClosed() {
  return WindowOpen(kDetailsWindow, false);
}
constexpr Step SaveEnabled(bool enabled) {
  return Enabled(D::另存为按钮, enabled);
}
constexpr Step ClipboardIsDetails() {
  return Clipboard(CurrentDetails);
}
constexpr Step FileIsSchedule(std::string_view name) {
  return File(name, CurrentSchedule);
}

// The other ways for 10,000.00 over 12 months, before and after a loan rate
// of 3.6 %.
constexpr auto& kOtherWaysWithoutLoan =
    "手续费首期一次收取\t年化利率（单利）15.06%\t年化利率（复利）16.15%\r\n"
    "不分期，每月还898.33元（日息0.05%）\t13个月还清\t利息1,024.45元\r\n"
    "消费贷款：输入贷款年利率后比较\r\n"_cp936;
constexpr auto& kOtherWaysWithLoan =
    "手续费首期一次收取\t年化利率（单利）15.06%\t年化利率（复利）16.15%\r\n"
    "不分期，每月还898.33元（日息0.05%）\t13个月还清\t利息1,024.45元\r\n"
    "消费贷款（年利率3.60%，等额本息）\t每月849.67元\t利息196.06元\t比分期少583.94元\r\n"_cp936;

constexpr Step kCtrlDOpensEscCloses[] = {
    Type("2500"),
    Click(C::单选框1),
    Click(C::编辑框2),
    Type("4"),
    Recalcs(5),
    OpenByKey(),
    DetailsFollow(),
    SaveEnabled(true),
    // Losing the focus to the details tidies the box as any focus loss does:
    // "4" stays.
    Recalcs(0),
    Text(C::编辑框2, "4"),
    Press(Key::kEscape),
    DetailsClosed(),
    Focus(C::编辑框2),
    Type("1"),
    Text(C::编辑框2, "41"),
    Recalcs(0),
    Press(Key::kEscape),
    Closed(),
};

// The shortcut never reaches the box, where it could delete the character after
// the caret.
constexpr Step kCtrlDLeavesTheBoxAlone[] = {
    Type("2500"),    Press(Key::kLeft),        Press(Key::kLeft), OpenByKey(),
    DetailsFollow(), Text(C::编辑框1, "2500"), Recalcs(4),
};

constexpr Step kFollowsEveryChange[] = {
    OpenByKey(),         DetailsText(texts::kPrompt),
    SaveEnabled(false),  Click(C::编辑框1),
    Type("2500"),        Recalcs(4),
    DetailsFollow(),     SaveEnabled(true),
    Click(C::单选框1),   Recalcs(1),
    DetailsFollow(),     Press(Key::kRight),
    Checked(C::单选框2), Recalcs(1),
    DetailsFollow(),     Click(C::编辑框2),
    Type("4"),           DetailsFollow(),
    Type("\b"),          DetailsFollow(),
    Type("11"),          DetailsFollow(),
    Click(C::编辑框1),   Type("\b\b\b\b"),
    Recalcs(4),          DetailsText(texts::kPrompt),
    SaveEnabled(false),
};

// 标签2 and 标签5 for 100 over 24 months, 3 repaid.
constexpr ExpectedText kBothSummaries =
    Kept(RepaymentSummary("4.17", "0.72", "4.89", "24", "17.28", "117.28") +
         RemainingSummary("21", "102.69"));

constexpr Step kContextMenu[] = {
    ChooseOnBackground(kMainWindow, kCopySummary),
    Clipboard(texts::kPrompt),
    DetailsClosed(),
    Type("100"),
    ChooseOnLabel(C::标签2, kCopySummary),
    Clipboard(texts::kAmount100Term24),
    Click(C::编辑框2),
    Type("3"),
    ChooseOnLabel(C::标签5, kCopySummary),
    Clipboard(kBothSummaries),
    Recalcs(3),
    ChooseOnLabel(C::标签2, kOpenDetails),
    DetailsFollow(),
    // Open already: raised, not opened twice.
    ChooseOnBackground(kMainWindow, kOpenDetails),
    DetailsFollow(),
    ChooseOnLabel(C::标签5, kOpenDetails),
    DetailsFollow(),
    Press(Key::kEscape),
    DetailsClosed(),
    Focus(C::编辑框2),
    Recalcs(0),
};

constexpr Step kCopyButton[] = {
    Type("2500"), Click(C::单选框1),  Click(C::编辑框2),    Type("4"),
    OpenByKey(),  Click(D::复制按钮), ClipboardIsDetails(),
};

constexpr Step kSaveWritesTheSchedule[] = {
    Type("2500"),
    Click(C::单选框1),
    OpenByKey(),
    AnswerSave("a.csv"),
    Click(D::另存为按钮),
    FileIsSchedule("a.csv"),
    FolderEntries(1),
    MessageBoxes(0),
    // An existing file is replaced.
    PlaceFile("b.csv", "old"),
    AnswerSave("b.csv"),
    Click(D::另存为按钮),
    FileIsSchedule("b.csv"),
    FolderEntries(2),
    // Cancelled: nothing is written.
    AnswerSave(""),
    Click(D::另存为按钮),
    FolderEntries(2),
    MessageBoxes(0),
};

constexpr Step kFailedSaveLeavesTheOldFile[] = {
    Type("2500"),
    OpenByKey(),
    PlaceFile("b.csv", "old"),
    // A folder where the file would go: refused, and nothing is made beside it.
    PlaceFolder("b.csv.part"),
    AnswerSave("b.csv.part"),
    Click(D::另存为按钮),
    MessageBoxes(1),
    File("b.csv", "old"),
    FolderEntries(2),
    // A folder that does not exist.
    AnswerSave("gone/c.csv"),
    Click(D::另存为按钮),
    MessageBoxes(1),
    FolderEntries(2),
    DetailsFollow(),
};

constexpr Step kNothingToSave[] = {
    OpenByKey(),          SaveEnabled(false), AnswerSave("a.csv"),
    Click(D::另存为按钮), FolderEntries(0),   MessageBoxes(0),
};

constexpr Step kClosingTheMainWindowClosesBoth[] = {
    Type("100"),         OpenByKey(), DetailsFollow(), Click(C::编辑框1),
    Press(Key::kEscape), Closed(),    DetailsClosed(),
};

// Tab and Shift+Tab walk the schedule, the terms, the other ways, settling in
// any month, the loan-rate box, 复制 and 另存为… round (the early settlement is
// hidden without a repaid count), past 另存为… while it is disabled. With the
// notice in place of the tables the loan-rate box and 复制 are left. The focus
// a control held when the window was left cannot go back to it once it is out
// of reach: the keys would reach nothing.
constexpr Step kKeyboardOrderSkipsDisabledSave[] = {
    Type("2500"),
    OpenByKey(),
    Focus(D::明细表),
    Press(Key::kTab),
    Focus(D::分期对比表),
    Press(Key::kTab),
    Focus(D::其他还法表),
    Press(Key::kTab),
    Focus(D::各期还清表),
    Press(Key::kTab),
    Focus(D::贷款利率框),
    Press(Key::kTab),
    Focus(D::复制按钮),
    Press(Key::kTab),
    Focus(D::另存为按钮),
    Press(Key::kTab),
    Focus(D::明细表),
    PressShift(Key::kTab),
    Focus(D::另存为按钮),
    Click(C::编辑框1),
    Type("\b\b\b\b"),
    SaveEnabled(false),
    // Without an amount there is nothing to save: the order passes 另存为… by.
    OpenByKey(),
    Focus(D::贷款利率框),
    Press(Key::kTab),
    Focus(D::复制按钮),
    Press(Key::kTab),
    Focus(D::贷款利率框),
    PressShift(Key::kTab),
    Focus(D::复制按钮),
    Press(Key::kEscape),
    DetailsClosed(),
    Focus(C::编辑框1),
};

// A push button with the focus is pressed by Enter as by the space bar.
constexpr Step kEnterAndSpacePressTheFocusedButton[] = {
    Type("300"),
    ChooseOnBackground(kMainWindow, kCopySummary),
    OpenByKey(),
    Press(Key::kTab),
    Press(Key::kTab),
    Press(Key::kTab),
    Press(Key::kTab),
    Press(Key::kTab),
    Press(Key::kEnter),
    ClipboardIsDetails(),
    Press(Key::kTab),
    AnswerSave("a.csv"),
    Type(" "),
    FileIsSchedule("a.csv"),
    AnswerSave("b.csv"),
    Press(Key::kEnter),
    FileIsSchedule("b.csv"),
    FolderEntries(2),
    Focus(D::另存为按钮),
    Press(Key::kEscape),
    DetailsClosed(),
};

// The loan box compares at once, in the table and in what 复制 copies; so do
// the main window's changes, the rate staying.
constexpr Step kOtherWaysFollowTheLoanRateAndThePlan[] = {
    Type("10000"),
    Click(C::单选框1),
    OpenByKey(),
    Text(D::其他还法说明, "其他还法（同为10,000.00元，12期）："_cp936),
    Text(D::其他还法表, kOtherWaysWithoutLoan),
    Click(D::贷款利率框),
    Type("3.6"),
    Text(D::其他还法表, kOtherWaysWithLoan),
    Click(D::复制按钮),
    ClipboardIsDetails(),
    Click(C::编辑框1),
    Type("5"),
    Text(D::其他还法说明, CurrentOtherWaysHeading),
    Text(D::其他还法表, CurrentOtherWaysRows),
    Click(C::单选框3),
    Text(D::其他还法说明, CurrentOtherWaysHeading),
    Text(D::其他还法表, CurrentOtherWaysRows),
    Text(D::贷款利率框, "3.6"),
    Click(D::复制按钮),
    ClipboardIsDetails(),
};

// Settling in any month: a row for months 2 to n, the repaid count's row marked
// while the box holds one the plan can settle after.
constexpr Step kTheRepaidMonthIsMarked[] = {
    Type("10000"),
    Click(C::单选框1),
    OpenByKey(),
    Text(D::各期还清表, CurrentEverySettlementRows),
    MarkedRow(D::各期还清表, toolkit::kNoRow),
    Click(C::编辑框2),
    Type("3"),
    MarkedRow(D::各期还清表, 2),
    Type("\b"),
    Type("1"),
    MarkedRow(D::各期还清表, 0),
    Type("1"),
    MarkedRow(D::各期还清表, 10),
    Type("\b2"),
    MarkedRow(D::各期还清表, toolkit::kNoRow),
    Click(C::单选框3),
    Text(D::各期还清表, CurrentEverySettlementRows),
    MarkedRow(D::各期还清表, 11),
    Click(C::编辑框2),
    Type("\b\b"),
    MarkedRow(D::各期还清表, toolkit::kNoRow),
};

// Too small for a schedule: the notice alone, and nothing to save.
constexpr Step kTooSmallListsNothing[] = {
    Type("0.1"),
    Click(C::单选框2),
    OpenByKey(),
    DetailsText("金额过小，无法列出明细"_cp936),
    Text(D::明细表, ""),
    Text(D::各期还清表, ""),
    Text(D::其他还法表, ""),
    SaveEnabled(false),
    AnswerSave("a.csv"),
    Click(D::另存为按钮),
    FolderEntries(0),
    MessageBoxes(0),
    Click(D::复制按钮),
    Clipboard("金额过小，无法列出明细"_cp936),
    Click(C::编辑框1),
    Type("\b\b\b2500"),
    DetailsFollow(),
    SaveEnabled(true),
};

constexpr Scenario kScenarios[] = {
    {"Ctrl+D opens the details, Esc closes them", kCtrlDOpensEscCloses},
    {"Ctrl+D leaves the amount box alone", kCtrlDLeavesTheBoxAlone},
    {"the details follow every change", kFollowsEveryChange},
    {"the context menu copies the summaries and opens the details", kContextMenu},
    {"copy puts the whole text on the clipboard", kCopyButton},
    {"save writes the schedule and replaces a file", kSaveWritesTheSchedule},
    {"a failed save leaves the old file and nothing else", kFailedSaveLeavesTheOldFile},
    {"nothing to save without an amount", kNothingToSave},
    {"closing the main window closes the details", kClosingTheMainWindowClosesBoth},
    {"the keyboard order of the details skips a disabled save button",
     kKeyboardOrderSkipsDisabledSave},
    {"Enter and the space bar press the focused button", kEnterAndSpacePressTheFocusedButton},
    {"the other ways follow the loan rate and the plan", kOtherWaysFollowTheLoanRateAndThePlan},
    {"the repaid month is marked among the settlements", kTheRepaidMonthIsMarked},
    {"too small an amount lists nothing and saves nothing", kTooSmallListsNothing},
};

}  // namespace

std::span<const Scenario> DetailsScenarios() {
  return kScenarios;
}

}  // namespace scenarios

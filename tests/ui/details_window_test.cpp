// The details window's loan box and its too-small notice, played on the in-memory backend: the
// scenarios' drivers know no loan box yet, so these drive the controls by their indices.
#include <gtest/gtest.h>

#include <string>

#include "calc/details_tables.h"
#include "convert/cp936_literal.h"
#include "tests/support/program_start.h"
#include "toolkit/memory/memory_backend.h"
#include "toolkit/memory/memory_input.h"
#include "toolkit/table_content.h"
#include "ui/details_window.h"
#include "ui/main_window_controls.h"
#include "ui/program_windows.h"

namespace {

using toolkit::memory::Click;
using toolkit::memory::MemoryBackend;
using toolkit::memory::Press;
using toolkit::memory::Type;

constexpr int Main(MainWindowControl control) {
  return static_cast<int>(control);
}

constexpr int InDetails(DetailsControl control) {
  return static_cast<int>(control);
}

void OpenDetails(MemoryBackend& backend) {
  Press(backend, toolkit::Key::kD, {false, true, false});
}

// What the window shows that follows the loan box: the notice, or the other ways' rows.
std::string DetailsText(MemoryBackend& backend) {
  return backend.State(kDetailsWindow, InDetails(DetailsControl::提示)).text +
         backend.ControlText(kDetailsWindow, InDetails(DetailsControl::其他还法表));
}

std::string Expected(const char* amount, std::int32_t term, const char* repaid,
                     const char* loanRate = nullptr) {
  const PlanDetailsTables tables = PlanDetailsTablesOf(amount, term, repaid, loanRate);
  return tables.notice + toolkit::AllRowsText({.rows = tables.otherWays});
}

std::string LoanBox(MemoryBackend& backend) {
  return backend.State(kDetailsWindow, InDetails(DetailsControl::贷款利率框)).text;
}

// Runs the session on a fresh program and checks that it ended cleanly.
template <class Session>
void RunSession(Session session) {
  MemoryBackend backend;
  EXPECT_EQ(RunProgramWith(backend, [&] { session(backend); }), 0);
  EXPECT_TRUE(backend.errorBoxes.empty());
}

TEST(DetailsWindow, TheLoanBoxOpensEmptyAndItsRateUpdatesTheBlock) {
  RunSession([](MemoryBackend& backend) {
    Type(backend, "10000");
    Click(backend, Main(MainWindowControl::单选框1));
    OpenDetails(backend);
    EXPECT_EQ(LoanBox(backend), "");
    EXPECT_EQ(DetailsText(backend), Expected("10000", 12, ""));
    Click(backend, InDetails(DetailsControl::贷款利率框), kDetailsWindow);
    // The amount box's keyboard filter: letters are dropped.
    Type(backend, "3x.6");
    EXPECT_EQ(LoanBox(backend), "3.6");
    EXPECT_EQ(DetailsText(backend), Expected("10000", 12, "", "3.6"));
    EXPECT_NE(DetailsText(backend).find(Cp936("\t比分期少583.94元\r\n")), std::string::npos);
    Type(backend, "\b\b\b");
    EXPECT_EQ(DetailsText(backend), Expected("10000", 12, ""));
  });
}

TEST(DetailsWindow, MainWindowChangesKeepTheLoanRate) {
  RunSession([](MemoryBackend& backend) {
    Type(backend, "10000");
    OpenDetails(backend);
    Click(backend, InDetails(DetailsControl::贷款利率框), kDetailsWindow);
    Type(backend, "14.0982");
    Click(backend, Main(MainWindowControl::单选框2));
    EXPECT_EQ(DetailsText(backend), Expected("10000", 18, "", "14.0982"));
    Click(backend, Main(MainWindowControl::编辑框1));
    Type(backend, "5");
    EXPECT_EQ(DetailsText(backend), Expected("100005", 18, "", "14.0982"));
    Click(backend, Main(MainWindowControl::编辑框2));
    Type(backend, "3");
    EXPECT_EQ(DetailsText(backend), Expected("100005", 18, "3", "14.0982"));
    // The focus loss tidied the box as the amount box is tidied: the same number stays.
    EXPECT_EQ(LoanBox(backend), "14.0982");
  });
}

TEST(DetailsWindow, ReopenedTheLoanBoxIsEmptyAgain) {
  RunSession([](MemoryBackend& backend) {
    Type(backend, "2500");
    OpenDetails(backend);
    Click(backend, InDetails(DetailsControl::贷款利率框), kDetailsWindow);
    Type(backend, "5");
    Press(backend, toolkit::Key::kEscape);
    OpenDetails(backend);
    EXPECT_EQ(LoanBox(backend), "");
    EXPECT_EQ(DetailsText(backend), Expected("2500", 24, ""));
  });
}

TEST(DetailsWindow, TooSmallAnAmountShowsTheNoticeAndSavesNothing) {
  RunSession([](MemoryBackend& backend) {
    Type(backend, "0.1");
    Click(backend, Main(MainWindowControl::单选框2));
    OpenDetails(backend);
    EXPECT_EQ(DetailsText(backend), Cp936("金额过小，无法列出明细"));
    EXPECT_FALSE(backend.State(kDetailsWindow, InDetails(DetailsControl::另存为按钮)).enabled);
    backend.savePath = "never.csv";
    Click(backend, InDetails(DetailsControl::另存为按钮), kDetailsWindow);
    EXPECT_TRUE(backend.proposedNames.empty());
    // The main window's summary is the plan's as ever.
    EXPECT_NE(backend.State(Main(MainWindowControl::标签2)).text.find("0.01"), std::string::npos);
  });
}

}  // namespace

#include "calc/settlement_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/early_settlement.h"
#include "calc/plan_calculation.h"
#include "calc/plan_details.h"
#include "calc/plan_schedule.h"
#include "convert/cp936_literal.h"

namespace {

// The line of the text that starts with `start`, without its line end.
std::string LineStartingWith(const std::string& text, const std::string& start) {
  const std::size_t at = text.find("\r\n" + start);
  if (at == std::string::npos) return {};
  return text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
}

// What follows the caption: "\t8,085.01\t年化利率（单利）26.10%" gives "\t8,085.01\t26.10%".
std::string OptionCells(const std::string& line, const std::string& caption) {
  std::string cells = line.substr(caption.size());
  cells.erase(cells.find(Cp936("年化利率（单利）")), Cp936("年化利率（单利）").size());
  return cells;
}

// Each row of the table is, cell for cell, the block the text shows for that repaid count.
TEST(SettlementTable, EveryRowIsTheBlockOfItsMonth) {
  const std::string allFees = Cp936("剩余手续费一次收取");
  const std::string currentFee = Cp936("只收当期手续费");
  const PlanSchedule schedule = ScheduleOfPlan(CalculatePlan("12345.67", 24));
  const SettlementTable table = SettlementTableOf(schedule);
  ASSERT_EQ(table.count, 23);
  for (std::int32_t k = 1; k <= 23; ++k) {
    SCOPED_TRACE(k);
    const std::string text = PlanDetailsText("12345.67", 24, std::to_string(k).c_str());
    const std::string row = Cp936("第") + std::to_string(k + 1) + Cp936("期");
    EXPECT_EQ(LineStartingWith(text, row + "\t"),
              row + OptionCells(LineStartingWith(text, allFees), allFees) +
                  OptionCells(LineStartingWith(text, currentFee), currentFee));
    const EarlySettlement settlement = SettleAfter(schedule, k);
    const SettlementRow& figures = table.rows[k - 1];
    EXPECT_EQ(figures.month, k + 1);
    EXPECT_EQ(figures.allFees.amount, settlement.allFees.amount);
    EXPECT_EQ(figures.allFees.simpleRate, settlement.allFees.simpleRate);
    EXPECT_EQ(figures.currentFee.amount, settlement.currentFee.amount);
    EXPECT_EQ(figures.currentFee.simpleRate, settlement.currentFee.simpleRate);
  }
}

TEST(SettlementTable, TheExampleRow) {
  const std::string text = PlanDetailsText("10000", 12, "");
  EXPECT_NE(text.find(Cp936("\r\n第4期\t8,085.01\t26.10%\t7,565.01\t8.91%\r\n")),
            std::string::npos);
  // After a blank line, with a row for each month from the second to the last.
  EXPECT_NE(text.find(Cp936("\r\n\r\n何时还清\t剩余手续费一次收取\t年化利率（单利）\t"
                            "只收当期手续费\t年化利率（单利）\r\n第2期\t")),
            std::string::npos);
  EXPECT_NE(text.find(Cp936("\r\n第12期\t898.37\t14.10%\t898.37\t14.10%\r\n")), std::string::npos);
  EXPECT_EQ(text.find(Cp936("第13期")), std::string::npos);
}

TEST(SettlementTable, NoRowsForAPlanNotListed) {
  for (const char* amount : {"", "0.1", "1e11"}) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(SettlementTableOf(ScheduleOfPlan(CalculatePlan(amount, 18))).count, 0);
  }
}

}  // namespace

// Settling early in any month: for every k from 1 to n - 1, what the block for k repaid
// instalments shows (both practices, each with its simple annual rate), as rows of a table that
// the window can mark for the repaid count, and the table as text.
#pragma once

#include <cstdint>
#include <string>

#include "calc/early_settlement.h"
#include "calc/plan_schedule.h"

struct SettlementRow {
  std::int32_t month;  // of the settlement: k + 1
  SettlementOption allFees;
  SettlementOption currentFee;
};

struct SettlementTable {
  std::int32_t count;                    // n - 1 on a listed plan, else 0
  SettlementRow rows[kLongestTerm - 1];  // the row of k repaid is rows[k - 1]
};

SettlementTable SettlementTableOf(const PlanSchedule& schedule);

// A header and one line for each row, each ended by CR LF.
void AppendSettlementTable(std::string& text, const SettlementTable& table);

/*
 * Asks SettleAfter about one repaid count after another, keeps the answers as table rows, and
 * separately writes such a table out as text. The two steps share nothing but the table.
 */
#include "calc/settlement_table.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "calc/details_cells.h"
#include "calc/details_texts.h"
#include "calc/early_settlement.h"
#include "calc/plan_schedule.h"

namespace {

void AppendOption(std::string& text, const SettlementOption& option) {
  AppendMoneyCell(text, option.amount);
  text += kTab;
  AppendPercent(text, option.simpleRate);
}

}  // namespace

SettlementTable SettlementTableOf(const PlanSchedule& schedule) {
  SettlementTable table{};
  // A term of 12 gives counts 1 to 11, settled in months 2 to 12; a term of 24 fills all 23 rows.
  for (std::int32_t repaid = 1; repaid < schedule.term; ++repaid) {
    const EarlySettlement settlement = SettleAfter(schedule, repaid);
    // Stopping, rather than skipping a count, keeps the row of k repaid at rows[k - 1].
    if (!settlement.offered) break;
    table.rows[table.count++] = {repaid + 1, settlement.allFees, settlement.currentFee};
  }
  return table;
}

void AppendSettlementTable(std::string& text, const SettlementTable& table) {
  text += kSettlementTableHeader;
  EndLine(text);
  for (const SettlementRow& row : std::span(table.rows, static_cast<std::size_t>(table.count))) {
    text += kMonthOrdinal;
    AppendInteger(text, row.month);
    text += kTermUnit;
    AppendOption(text, row.allFees);
    AppendOption(text, row.currentFee);
    EndLine(text);
  }
}

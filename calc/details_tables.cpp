/*
 * Turns an amount text and a term into the rows of cells that the details window shows.
 * PlanDetailsTablesOf calculates the schedule first, and a plan that is not listed ends there with
 * just its notice. Otherwise the same schedule goes through the Add functions, which fill separate
 * members of one PlanDetailsTables. The schedule, the terms and the chosen settlement are built
 * straight from the figures, while the table of every settlement and the other ways are first
 * written as text and then split at TABs and line ends.
 */
#include "calc/details_tables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/annual_rate.h"
#include "calc/details_cells.h"
#include "calc/details_texts.h"
#include "calc/early_settlement.h"
#include "calc/money_text.h"
#include "calc/other_ways.h"
#include "calc/plan_calculation.h"
#include "calc/plan_details.h"
#include "calc/settlement_table.h"
#include "convert/text_to_number.h"

namespace {

// CalculatePlan takes a term it does not know as 24, so a value added here alone would repeat the
// 24-month figures under another caption.
constexpr std::int32_t kTerms[] = {12, 18, 24};
// The cells after the term itself. It must equal the number of figures TermRow inserts for a
// listed plan, or the rows would differ in length.
constexpr int kTermFigureColumns = 5;

std::string Integer(std::int64_t value) {
  std::string text;
  AppendInteger(text, value);
  return text;
}

std::string Money(std::int64_t cents) {
  std::string text;
  AppendMoney(text, cents, true);
  return text;
}

std::string Percent(std::int64_t hundredths) {
  std::string text;
  AppendPercent(text, hundredths);
  return text;
}

// The monthly rate is kept unrounded, because the simple and the compound annual rate are both
// derived from it.
long double RateOf(const PlanSchedule& schedule) {
  return MonthlyInternalRate(RowsOf(schedule), schedule.amountLent);
}

void AddSchedule(PlanDetailsTables& tables, const PlanSchedule& schedule) {
  std::int64_t month = 0;
  for (const ScheduleRow& row : RowsOf(schedule)) {
    tables.schedule.push_back({Integer(++month), Money(row.principal), Money(row.fee),
                               Money(row.payment), Money(row.remaining)});
  }
  // The totals row has nothing to show under the remaining debt, but an empty cell keeps it at
  // five cells like the months above.
  tables.schedule.push_back({kTotalsCaption, Money(schedule.amountLent), Money(schedule.totalFee),
                             Money(schedule.totalRepayment), std::string()});
}

DetailsRow TermRow(std::int32_t term, const PlanSchedule& schedule) {
  DetailsRow row{Integer(term) + kTermUnit};
  if (schedule.listing != PlanListing::listed) {
    // An unlisted 12-month plan becomes "12期" followed by five dashes, so the three terms still
    // line up.
    row.insert(row.end(), kTermFigureColumns, kNotListedFigure);
    return row;
  }
  const long double rate = RateOf(schedule);
  row.insert(row.end(), {Money(schedule.monthlyTotal), Money(schedule.totalFee),
                         Money(schedule.totalRepayment), Percent(SimpleAnnualRate(rate)),
                         Percent(CompoundAnnualRate(rate))});
  return row;
}

// The terms and termTotals lists grow together, one entry for each term, so shownTerm is an index
// into both. The plan already calculated is reused for its own term and the other two are
// calculated from the same amount text.
void AddTerms(PlanDetailsTables& tables, const char* amountText, const PlanSchedule& shown) {
  for (const std::int32_t term : kTerms) {
    const PlanSchedule schedule =
        term == shown.term ? shown : ScheduleOfPlan(CalculatePlan(amountText, term));
    // Taken before the row is added, when the size is still the index of the coming row: for a
    // plan of 18 months it is 1.
    if (term == shown.term) tables.shownTerm = static_cast<int>(tables.terms.size());
    tables.terms.push_back(TermRow(term, schedule));
    // One term can be listed while another is not, so this is decided for each schedule. The zeros
    // keep the figures of an unlisted one out of the totals.
    const bool listed = schedule.listing == PlanListing::listed;
    tables.termTotals.push_back({term, listed, listed ? schedule.amountLent : 0,
                                 listed ? schedule.totalFee : 0,
                                 listed ? Money(schedule.amountLent) : kNotListedFigure});
  }
}

DetailsRow OptionRow(const char* caption, const SettlementOption& option) {
  return {caption, Money(option.amount), Percent(option.simpleRate), Percent(option.compoundRate)};
}

void AddSettlement(PlanDetailsTables& tables, const PlanSchedule& schedule, std::int32_t repaid) {
  const EarlySettlement settlement = SettleAfter(schedule, repaid);
  // SettleAfter has checked the range of the repaid count. Outside it the heading stays empty and
  // no rows are added, which is how the window can tell that nothing is offered.
  if (!settlement.offered) return;
  // With 5 instalments repaid this reads "已还5期，第6期一次还清：".
  tables.settlementHeading = std::string(kRepaidCaption) + Integer(repaid) + kSettledInCaption +
                             Integer(std::int64_t{repaid} + 1) + kSettledAtOnceCaption;
  tables.settlement.push_back(OptionRow(kAllFeesCaption, settlement.allFees));
  tables.settlement.push_back(OptionRow(kCurrentFeeCaption, settlement.currentFee));
}

// A block of the details text as rows: each line a row of the cells between its TABs.
std::vector<DetailsRow> RowsOfLines(std::string_view block) {
  // Text after the last line end is dropped, so the block must end with one. An empty line would
  // give a row of one empty cell.
  std::vector<DetailsRow> rows;
  for (std::size_t end = block.find(kLineEnd); end != std::string_view::npos;
       end = block.find(kLineEnd)) {
    std::string_view cells = block.substr(0, end);
    // The 2 is the length of CR LF and must follow kLineEnd. The view in cells stays valid, since
    // removing a prefix moves the start of block and leaves the characters alone.
    block.remove_prefix(end + 2);
    DetailsRow& row = rows.emplace_back();
    for (std::size_t tab = cells.find(kTab); tab != std::string_view::npos;
         tab = cells.find(kTab)) {
      // Each cell is copied into a string of its own, so the rows outlive the block they were cut
      // from.
      row.emplace_back(cells.substr(0, tab));
      cells.remove_prefix(tab + 1);
    }
    // What follows the last TAB is a cell too, so "a", TAB, "b" gives two cells and a line without
    // a TAB gives one.
    row.emplace_back(cells);
  }
  return rows;
}

// The other ways as the details text writes them: its caption line as the heading, each way's
// line a row.
void AddOtherWays(PlanDetailsTables& tables, const PlanSchedule& schedule,
                  const char* loanRateText) {
  std::string block;
  AppendOtherWays(block, OtherWaysOf(schedule, loanRateText));
  tables.otherWays = RowsOfLines(block);
  if (tables.otherWays.empty()) return;
  // The caption line holds no TAB, so its first cell is the whole line. It has to be copied before
  // the erase destroys that row.
  tables.otherWaysHeading = tables.otherWays.front().front();
  tables.otherWays.erase(tables.otherWays.begin());
}

// Every month one can settle in, as the details text writes the table, its header left to the
// window's columns.
void AddEverySettlement(PlanDetailsTables& tables, const PlanSchedule& schedule,
                        std::int32_t repaid) {
  const SettlementTable table = SettlementTableOf(schedule);
  if (table.count == 0) return;
  std::string block;
  AppendSettlementTable(block, table);
  tables.everySettlement = RowsOfLines(block);
  // The first line of the block is the header, and removing it makes row 0 the settlement after
  // one repaid instalment.
  tables.everySettlement.erase(tables.everySettlement.begin());
  // Rows count from 0 and repaid instalments from 1: 5 repaid marks row 4. A count outside the
  // table leaves repaidRow at -1.
  if (repaid >= 1 && repaid <= table.count) tables.repaidRow = repaid - 1;
}

}  // namespace

PlanDetailsTables PlanDetailsTablesOf(const char* amountText, std::int32_t term,
                                      const char* repaidText, const char* loanRateText) {
  PlanDetailsTables tables;
  const PlanSchedule schedule = ScheduleOfPlan(CalculatePlan(amountText, term));
  tables.listing = schedule.listing;
  if (schedule.listing != PlanListing::listed) {
    // PlanDetailsText calculates the same plan again from the same inputs and returns its notice
    // early, so both outputs share one choice of wording.
    tables.notice = PlanDetailsText(amountText, term, repaidText, loanRateText);
    return tables;
  }
  // Calculated after the listing check, since an unlisted plan has no figures to show.
  const long double rate = RateOf(schedule);
  tables.keyFigures = {Percent(SimpleAnnualRate(rate)), Percent(CompoundAnnualRate(rate)),
                       Money(schedule.totalFee), Money(schedule.totalRepayment),
                       Money(schedule.monthlyTotal)};
  AddSchedule(tables, schedule);
  AddTerms(tables, amountText, schedule);
  const std::int32_t repaid = TextToInteger(repaidText);
  AddSettlement(tables, schedule, repaid);
  AddEverySettlement(tables, schedule, repaid);
  AddOtherWays(tables, schedule, loanRateText);
  return tables;
}

#include "calc/details_tables.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/annual_rate.h"
#include "calc/details_cells.h"
#include "calc/details_texts.h"
#include "calc/early_settlement.h"
#include "calc/money_text.h"
#include "calc/other_ways.h"
#include "calc/plan_calculation.h"
#include "calc/plan_details.h"
#include "convert/text_to_number.h"

namespace {

constexpr std::int32_t kTerms[] = {12, 18, 24};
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

long double RateOf(const PlanSchedule& schedule) {
  return MonthlyInternalRate(RowsOf(schedule), schedule.amountLent);
}

void AddSchedule(PlanDetailsTables& tables, const PlanSchedule& schedule) {
  std::int64_t month = 0;
  for (const ScheduleRow& row : RowsOf(schedule)) {
    tables.schedule.push_back({Integer(++month), Money(row.principal), Money(row.fee),
                               Money(row.payment), Money(row.remaining)});
  }
  tables.schedule.push_back({kTotalsCaption, Money(schedule.amountLent), Money(schedule.totalFee),
                             Money(schedule.totalRepayment), std::string()});
}

DetailsRow TermRow(std::int32_t term, const PlanSchedule& schedule) {
  DetailsRow row{Integer(term) + kTermUnit};
  if (schedule.listing != PlanListing::listed) {
    row.insert(row.end(), kTermFigureColumns, kNotListedFigure);
    return row;
  }
  const long double rate = RateOf(schedule);
  row.insert(row.end(), {Money(schedule.monthlyTotal), Money(schedule.totalFee),
                         Money(schedule.totalRepayment), Percent(SimpleAnnualRate(rate)),
                         Percent(CompoundAnnualRate(rate))});
  return row;
}

void AddTerms(PlanDetailsTables& tables, const char* amountText, const PlanSchedule& shown) {
  for (const std::int32_t term : kTerms) {
    const PlanSchedule schedule =
        term == shown.term ? shown : ScheduleOfPlan(CalculatePlan(amountText, term));
    if (term == shown.term) tables.shownTerm = static_cast<int>(tables.terms.size());
    tables.terms.push_back(TermRow(term, schedule));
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
  if (!settlement.offered) return;
  tables.settlementHeading = std::string(kRepaidCaption) + Integer(repaid) + kSettledInCaption +
                             Integer(std::int64_t{repaid} + 1) + kSettledAtOnceCaption;
  tables.settlement.push_back(OptionRow(kAllFeesCaption, settlement.allFees));
  tables.settlement.push_back(OptionRow(kCurrentFeeCaption, settlement.currentFee));
}

// The other ways as the details text writes them: its caption line as the heading, each way's
// line a row of the cells between its TABs.
void AddOtherWays(PlanDetailsTables& tables, const PlanSchedule& schedule,
                  const char* loanRateText) {
  std::string block;
  AppendOtherWays(block, OtherWaysOf(schedule, loanRateText));
  std::string_view rest = block;
  for (std::size_t end = rest.find(kDetailsLineEnd); end != std::string_view::npos;
       end = rest.find(kDetailsLineEnd)) {
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 2);
    if (tables.otherWaysHeading.empty()) {
      tables.otherWaysHeading = std::string(line);
      continue;
    }
    DetailsRow& row = tables.otherWays.emplace_back();
    std::string_view cells = line;
    for (std::size_t tab = cells.find(kTab); tab != std::string_view::npos;
         tab = cells.find(kTab)) {
      row.emplace_back(cells.substr(0, tab));
      cells.remove_prefix(tab + 1);
    }
    row.emplace_back(cells);
  }
}

}  // namespace

PlanDetailsTables PlanDetailsTablesOf(const char* amountText, std::int32_t term,
                                      const char* repaidText, const char* loanRateText) {
  PlanDetailsTables tables;
  const PlanSchedule schedule = ScheduleOfPlan(CalculatePlan(amountText, term));
  tables.listing = schedule.listing;
  if (schedule.listing != PlanListing::listed) {
    tables.notice = PlanDetailsText(amountText, term, repaidText, loanRateText);
    return tables;
  }
  const long double rate = RateOf(schedule);
  tables.keyFigures = {Percent(SimpleAnnualRate(rate)), Percent(CompoundAnnualRate(rate)),
                       Money(schedule.totalFee), Money(schedule.totalRepayment),
                       Money(schedule.monthlyTotal)};
  AddSchedule(tables, schedule);
  AddTerms(tables, amountText, schedule);
  AddSettlement(tables, schedule, TextToInteger(repaidText));
  AddOtherWays(tables, schedule, loanRateText);
  return tables;
}

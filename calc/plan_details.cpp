/*
 * Writes the details of a plan as one text, and its schedule as a CSV with a proposed file name.
 * Every public function starts again from the amount text and the term through ScheduleOfTexts, so
 * no state is kept between calls and equal inputs give equal figures. Listing is decided before
 * anything is written: an unlisted plan gives a notice as its text and an empty string as its CSV
 * or file name. For a listed one the Append functions add their blocks to one string in display
 * order.
 */
#include "calc/plan_details.h"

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
#include "calc/plan_schedule.h"
#include "calc/settlement_table.h"
#include "calc/summary_texts.h"
#include "convert/text_to_number.h"

namespace {

constexpr std::int32_t kTerms[] = {12, 18, 24};
// One less than in the window's table, because the text leaves out the compound rate here.
constexpr int kTermFigureColumns = 4;
// Room for the longest listed texts (about 3,800 and 1,500 bytes, for 24 months of ten-digit
// figures), so that each is built in one allocation.
constexpr std::size_t kDetailsCapacity = 4096;
// Strings grow when needed, so a capacity that is too small costs a further allocation and cuts
// nothing off.
constexpr std::size_t kCsvCapacity = 1664;

PlanSchedule ScheduleOfTexts(const char* amountText, std::int32_t term) {
  return ScheduleOfPlan(CalculatePlan(amountText, term));
}

// Caption, amount lent and term, then both annual rates and the note on the tail cents.
void AppendHeading(std::string& text, const PlanSchedule& schedule, long double monthlyRate) {
  // The schedule's own amount and term are shown rather than the texts typed, so the heading
  // agrees with the rows below it.
  text += kDetailsCaption;
  AppendMoney(text, schedule.amountLent, true);
  text += kYuanComma;
  AppendInteger(text, schedule.term);
  text += kTermUnit;
  EndLine(text);
  text += kSimpleRateCaption;
  text += kColon;
  AppendPercent(text, SimpleAnnualRate(monthlyRate));
  EndLine(text);
  text += kCompoundRateCaption;
  text += kColon;
  AppendPercent(text, CompoundAnnualRate(monthlyRate));
  EndLine(text);
  text += kTailNote;
  EndLine(text);
}

void AppendSchedule(std::string& text, const PlanSchedule& schedule) {
  // Ends no line but makes an empty one, since the block before has already closed its last line.
  EndLine(text);
  text += kScheduleHeader;
  EndLine(text);
  std::int64_t month = 0;
  for (const ScheduleRow& row : RowsOf(schedule)) {
    // Incremented before use, so the months count from 1.
    AppendInteger(text, ++month);
    AppendMoneyCell(text, row.principal);
    AppendMoneyCell(text, row.fee);
    AppendMoneyCell(text, row.payment);
    AppendMoneyCell(text, row.remaining);
    EndLine(text);
  }
  // The totals line has no cell for the remaining debt and ends after the total repayment.
  text += kTotalsCaption;
  AppendMoneyCell(text, schedule.amountLent);
  AppendMoneyCell(text, schedule.totalFee);
  AppendMoneyCell(text, schedule.totalRepayment);
  EndLine(text);
}

// The rate is read for a listed schedule alone; for the others dashes fill the four columns and
// monthlyRate is ignored.
void AppendTermRow(std::string& text, std::int32_t term, const PlanSchedule& schedule,
                   long double monthlyRate) {
  AppendInteger(text, term);
  text += kTermUnit;
  if (schedule.listing != PlanListing::listed) {
    for (int column = 0; column < kTermFigureColumns; ++column) {
      text += kTab;
      text += kNotListedFigure;
    }
  } else {
    AppendMoneyCell(text, schedule.monthlyTotal);
    AppendMoneyCell(text, schedule.totalFee);
    AppendMoneyCell(text, schedule.totalRepayment);
    text += kTab;
    AppendPercent(text, SimpleAnnualRate(monthlyRate));
  }
  EndLine(text);
}

// The plan shown is one of the three; its schedule and rate are already at hand.
void AppendTerms(std::string& text, const char* amountText, const PlanSchedule& shown,
                 long double shownRate) {
  EndLine(text);
  text += kTermsHeader;
  // The header constant ends before the rate column, so its caption is added here to match the
  // last cell of AppendTermRow.
  text += kTab;
  text += kSimpleRateCaption;
  EndLine(text);
  for (const std::int32_t term : kTerms) {
    // Reusing the schedule and rate avoids a second search for the rate and keeps this row equal
    // to the heading.
    if (term == shown.term) {
      AppendTermRow(text, term, shown, shownRate);
      continue;
    }
    const PlanSchedule schedule = ScheduleOfTexts(amountText, term);
    AppendTermRow(text, term, schedule, MonthlyInternalRate(RowsOf(schedule), schedule.amountLent));
  }
}

void AppendSettlementOption(std::string& text, std::string_view caption,
                            const SettlementOption& option) {
  text += caption;
  AppendMoneyCell(text, option.amount);
  text += kTab;
  text += kSimpleRateCaption;
  AppendPercent(text, option.simpleRate);
  EndLine(text);
}

void AppendSettlement(std::string& text, const PlanSchedule& schedule, std::int32_t repaid) {
  const EarlySettlement settlement = SettleAfter(schedule, repaid);
  // Checked before the empty line is written, so that a count of 0, or one that reaches the term,
  // leaves no gap in the text.
  if (!settlement.offered) return;
  EndLine(text);
  text += kRepaidCaption;
  AppendInteger(text, repaid);
  text += kSettledInCaption;
  // An offered settlement has repaid below the term, so adding 1 cannot overflow.
  AppendInteger(text, repaid + 1);
  text += kSettledAtOnceCaption;
  EndLine(text);
  AppendSettlementOption(text, kAllFeesCaption, settlement.allFees);
  AppendSettlementOption(text, kCurrentFeeCaption, settlement.currentFee);
}

void AppendEverySettlement(std::string& text, const PlanSchedule& schedule) {
  const SettlementTable table = SettlementTableOf(schedule);
  if (table.count == 0) return;
  // AppendSettlementTable starts with its header, so the separating empty line is written here,
  // and only when there is a table.
  EndLine(text);
  AppendSettlementTable(text, table);
}

const char* NoticeOf(PlanListing listing) {
  switch (listing) {
    case PlanListing::tooLarge:
      return kTooLargeNotice;
    case PlanListing::tooSmall:
      return kTooSmallNotice;
    // Covers the remaining case of an amount that cannot be used, which asks for one. A listed
    // plan would land here as well, so callers test for that first.
    default:
      return kAmountPrompt;
  }
}

}  // namespace

std::string PlanDetailsText(const char* amountText, std::int32_t term, const char* repaidText,
                            const char* loanRateText) {
  const PlanSchedule schedule = ScheduleOfTexts(amountText, term);
  // The notice is returned alone and without a line end, unlike the lines of the full text.
  if (schedule.listing != PlanListing::listed) return NoticeOf(schedule.listing);
  // Calculated once here and handed to both the heading and the table of terms.
  const long double monthlyRate = MonthlyInternalRate(RowsOf(schedule), schedule.amountLent);
  std::string text;
  text.reserve(kDetailsCapacity);
  AppendHeading(text, schedule, monthlyRate);
  AppendSchedule(text, schedule);
  AppendTerms(text, amountText, schedule, monthlyRate);
  AppendSettlement(text, schedule, TextToInteger(repaidText));
  AppendEverySettlement(text, schedule);
  // The empty line before the other ways. It is kept out of AppendOtherWays because the window
  // takes the first line of that block as its heading.
  EndLine(text);
  AppendOtherWays(text, OtherWaysOf(schedule, loanRateText));
  return text;
}

// Goes through the same calculation as the text and the CSV, so it answers true exactly when they
// have a schedule to give.
bool PlanDetailsListed(const char* amountText, std::int32_t term) {
  return ScheduleOfTexts(amountText, term).listing == PlanListing::listed;
}

std::string PlanScheduleCsv(const char* amountText, std::int32_t term) {
  const PlanSchedule schedule = ScheduleOfTexts(amountText, term);
  if (schedule.listing != PlanListing::listed) return {};
  std::string csv;
  csv.reserve(kCsvCapacity);
  // The mark counts only at the very start of a file, so nothing may be appended before it.
  csv += kCsvByteOrderMark;
  csv += kCsvHeader;
  EndLine(csv);
  std::int64_t month = 0;
  for (const ScheduleRow& row : RowsOf(schedule)) {
    AppendInteger(csv, ++month);
    // The order has to match the columns of kCsvHeader after the month.
    for (const std::int64_t cents : {row.principal, row.fee, row.payment, row.remaining}) {
      csv += ',';
      // Ungrouped, because the comma separates fields: "1,024.45" would be read as two of them.
      AppendMoney(csv, cents, false);
    }
    EndLine(csv);
  }
  csv += kCsvTotalsCaption;
  for (const std::int64_t cents :
       {schedule.amountLent, schedule.totalFee, schedule.totalRepayment}) {
    csv += ',';
    AppendMoney(csv, cents, false);
  }
  // Leaves an empty fifth field, so the totals line has as many fields as the header.
  csv += ',';
  EndLine(csv);
  return csv;
}

// For 12,345.67 yuan over 18 months the name is "分期明细_12345.67元_18期.csv", in CP936 although the
// file's contents are UTF-8.
std::string PlanFileName(const char* amountText, std::int32_t term) {
  const PlanSchedule schedule = ScheduleOfTexts(amountText, term);
  if (schedule.listing != PlanListing::listed) return {};
  std::string name = kFileNamePrefix;
  AppendMoney(name, schedule.amountLent, false);
  name += kFileNameYuan;
  AppendInteger(name, schedule.term);
  name += kTermUnit;
  name += kFileNameEnd;
  return name;
}

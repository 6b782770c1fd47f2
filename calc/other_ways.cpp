/*
 * Works out three alternatives to a listed plan and writes them as lines of text. OtherWaysOf
 * gathers the figures in a record and AppendOtherWays writes that record without calculating
 * further, so the two can be used apart. The cells of a line are separated by TABs, which lets the
 * details window split the same block into rows.
 */
#include "calc/other_ways.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "calc/annual_rate.h"
#include "calc/consumer_loan.h"
#include "calc/details_cells.h"
#include "calc/details_texts.h"
#include "calc/money_text.h"
#include "calc/plan_schedule.h"
#include "calc/revolving_credit.h"

namespace {

// The months keep their principal and the whole fee moves to the first. The total repaid is
// unchanged, but paying the fee sooner raises the rate. With principal of 100.00 and twelve fees
// of 7.80, month 1 pays 193.60 and the others 100.00.
FeeAtOnceRates RatesWithFeeAtOnce(const PlanSchedule& schedule) {
  ScheduleRow payments[kLongestTerm]{};
  const std::span<const ScheduleRow> rows = RowsOf(schedule);
  for (std::size_t month = 0; month < rows.size(); ++month) {
    payments[month].payment = rows[month].principal;
  }
  payments[0].payment += schedule.totalFee;
  const long double monthlyRate =
      MonthlyInternalRate(std::span(payments, rows.size()), schedule.amountLent);
  return {SimpleAnnualRate(monthlyRate), CompoundAnnualRate(monthlyRate)};
}

void AppendYuan(std::string& text, std::int64_t cents) {
  AppendMoney(text, cents, true);
  text += kYuan;
}

void AppendFeeAtOnce(std::string& text, const FeeAtOnceRates& rates) {
  text += kFeeAtOnceCaption;
  text += kTab;
  text += kSimpleRateCaption;
  AppendPercent(text, rates.simpleRate);
  text += kTab;
  text += kCompoundRateCaption;
  AppendPercent(text, rates.compoundRate);
  EndLine(text);
}

void AppendRevolving(std::string& text, const RevolvingCredit& credit) {
  text += kRevolvingCaption;
  AppendMoney(text, credit.monthlyPayment, true);
  text += kRevolvingDailyRate;
  text += kTab;
  // A debt that is not cleared in time has no month count or interest to show, so its line has two
  // cells instead of three.
  if (!credit.repaid) {
    text += kNotRepaidInTime;
  } else {
    AppendInteger(text, credit.months);
    text += kMonthsToRepay;
    text += kTab;
    text += kInterestCaption;
    AppendYuan(text, credit.interest);
  }
  EndLine(text);
}

void AppendComparison(std::string& text, std::int64_t saving) {
  if (saving == 0) {
    text += kSameCostCaption;
    return;
  }
  text += saving > 0 ? kCheaperCaption : kDearerCaption;
  // The caption tells the direction, so the amount is made positive: a saving of -250 reads
  // "比分期多2.50元".
  AppendYuan(text, saving > 0 ? saving : -saving);
}

void AppendLoan(std::string& text, const ConsumerLoan& loan) {
  // Without a usable rate the prompt takes the place of the figures, as a single cell, and the
  // block still has its four lines.
  if (!loan.offered) {
    text += kLoanRatePrompt;
    EndLine(text);
    return;
  }
  text += kLoanCaption;
  AppendPercentFigure(text, loan.annualRate);
  text += kLoanKind;
  text += kTab;
  text += kMonthlyCaption;
  AppendYuan(text, loan.payment);
  text += kTab;
  text += kInterestCaption;
  AppendYuan(text, loan.interest);
  text += kTab;
  AppendComparison(text, loan.saving);
  EndLine(text);
}

}  // namespace

OtherWays OtherWaysOf(const PlanSchedule& schedule, const char* loanRateText) {
  // Revolving credit is repaid with the plan's own monthly total, so the two differ in duration
  // and cost rather than in the monthly burden.
  return {schedule.amountLent, schedule.term, RatesWithFeeAtOnce(schedule),
          RevolveAtMonthlyPayment(schedule.amountLent, schedule.monthlyTotal),
          LoanAtRate(schedule.amountLent, schedule.term, schedule.totalFee, loanRateText)};
}

// The caption has to stay the first line and free of TABs, because AddOtherWays takes it as the
// heading. No empty line is written before it; PlanDetailsText adds that itself.
void AppendOtherWays(std::string& text, const OtherWays& ways) {
  text += kOtherWaysCaption;
  AppendMoney(text, ways.amountLent, true);
  text += kYuanComma;
  AppendInteger(text, ways.term);
  text += kOtherWaysTermEnd;
  EndLine(text);
  AppendFeeAtOnce(text, ways.feeAtOnce);
  AppendRevolving(text, ways.revolving);
  AppendLoan(text, ways.loan);
}

// Other ways to pay the plan's amount over the same term, beside the plan: the same plan with
// its whole fee taken with the first instalment, revolving credit at the plan's monthly total
// and a consumer loan at the rate the user types. The figures as a record, for a table, and the
// block of the details text written from it.
#pragma once

#include <cstdint>
#include <string>

#include "calc/consumer_loan.h"
#include "calc/plan_schedule.h"
#include "calc/revolving_credit.h"

// The annual rates, in hundredths of a percent, of the schedule with every fee paid in month 1.
struct FeeAtOnceRates {
  std::int64_t simpleRate;
  std::int64_t compoundRate;
};

struct OtherWays {
  std::int64_t amountLent;  // cents
  std::int32_t term;
  FeeAtOnceRates feeAtOnce;
  RevolvingCredit revolving;
  ConsumerLoan loan;
};

// Of a listed schedule; loanRateText is the loan box's text (null counting as empty).
OtherWays OtherWaysOf(const PlanSchedule& schedule, const char* loanRateText);

// The block's four lines (a caption and one line for each way), each ended by CR LF.
void AppendOtherWays(std::string& text, const OtherWays& ways);

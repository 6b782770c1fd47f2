#include "calc/other_ways.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "calc/consumer_loan.h"
#include "calc/plan_calculation.h"
#include "calc/plan_details.h"
#include "calc/plan_schedule.h"
#include "calc/revolving_credit.h"
#include "convert/cp936_literal.h"
#include "convert/text_to_number.h"

namespace {

PlanSchedule ScheduleOf(const char* amount, std::int32_t term) {
  return ScheduleOfPlan(CalculatePlan(amount, term));
}

// The text from the block's caption on.
std::string OtherWaysBlock(const std::string& text) {
  return text.substr(text.find(Cp936("其他还法")));
}

TEST(OtherWays, TheExampleByteForByte) {
  const std::string text = PlanDetailsText("10000", 12, "", "3.6");
  EXPECT_EQ(OtherWaysBlock(text),
            Cp936("其他还法（同为10,000.00元，12期）：\r\n"
                  "手续费首期一次收取\t年化利率（单利）15.06%\t年化利率（复利）16.15%\r\n"
                  "不分期，每月还898.33元（日息0.05%）\t13个月还清\t利息1,024.45元\r\n"
                  "消费贷款（年利率3.60%，等额本息）\t每月849.67元\t利息196.06元\t"
                  "比分期少583.94元\r\n"));
  // After a blank line, at the very end.
  EXPECT_NE(text.find(Cp936("\r\n\r\n其他还法")), std::string::npos);
  const ConsumerLoan loan = OtherWaysOf(ScheduleOf("10000", 12), "3.6").loan;
  EXPECT_EQ(loan.lastPayment, 84969);
}

// The simulation against the sums it must meet: everything paid is the amount and the interest,
// each month but the last pays the whole monthly sum, and the interest is the direct sum of
// round(balance x 15 / 1000) over the months.
TEST(RevolvingCredit, MeetsTheDirectSum) {
  for (const auto& [amount, term] :
       {std::pair{"10000", 12}, {"12345.67", 18}, {"0.01", 24}, {"1e10", 24}, {"2500", 12}}) {
    SCOPED_TRACE(amount);
    const PlanSchedule schedule = ScheduleOf(amount, term);
    ASSERT_EQ(schedule.listing, PlanListing::listed);
    const RevolvingCredit credit =
        RevolveAtMonthlyPayment(schedule.amountLent, schedule.monthlyTotal);
    long double balance = static_cast<long double>(schedule.amountLent);
    long double interest = 0, paid = 0;
    std::int32_t months = 0;
    while (balance > 0 && months < kLongestRevolving) {
      const long double monthInterest = std::round(balance * 15 / 1000);
      const long double payment =
          std::fmin(static_cast<long double>(schedule.monthlyTotal), balance + monthInterest);
      interest += monthInterest;
      paid += payment;
      balance += monthInterest - payment;
      ++months;
    }
    EXPECT_EQ(credit.repaid, balance == 0);
    EXPECT_EQ(credit.months, months);
    EXPECT_EQ(static_cast<long double>(credit.interest), interest);
    if (credit.repaid) {
      EXPECT_EQ(paid, static_cast<long double>(schedule.amountLent + credit.interest));
    }
  }
}

struct RevolvingCase {
  const char* amount;
  std::int32_t term;
  const char* line;
  const char* why;
};

const RevolvingCase kRevolvingLines[] = {
    {"10000", 12, "不分期，每月还898.33元（日息0.05%）\t13个月还清\t利息1,024.45元", "the example"},
    {"0.01", 24, "不分期，每月还0.00元（日息0.05%）\t600个月内还不清",
     "a monthly total of 0.00 never repays the cent"},
};

TEST(RevolvingCredit, LinesOfTheBlock) {
  for (const RevolvingCase& c : kRevolvingLines) {
    SCOPED_TRACE(c.why);
    const std::string text = PlanDetailsText(c.amount, c.term, "");
    EXPECT_NE(text.find(Cp936(std::string("\r\n") + c.line + "\r\n")), std::string::npos) << text;
  }
}

// The loan as the formula reads, in long double with the library's power: a cross-check of the
// month-by-month growth the loan is computed with.
struct LoanFigures {
  std::int64_t payment, lastPayment, interest;
};

LoanFigures ReferenceLoan(std::int64_t amount, std::int32_t term, float rate) {
  const long double i = static_cast<long double>(rate) / 1200;
  const long double a = static_cast<long double>(amount);
  LoanFigures loan{std::llround(a * i / (1 - std::pow(1 + i, -term))), 0, 0};
  std::int64_t balance = amount;
  for (std::int32_t month = 1; month <= term; ++month) {
    const std::int64_t interest = std::llround(static_cast<long double>(balance) * i);
    const std::int64_t principal = month == term ? balance : loan.payment - interest;
    loan.interest += interest;
    balance -= principal;
    if (month == term) loan.lastPayment = principal + interest;
  }
  return loan;
}

struct LoanCase {
  const char* rate;
  std::int64_t shownRate;  // hundredths of a percent
  const char* why;
};

const std::string kFullWidthRate = "１２．５"_cp936;

const LoanCase kLoanRates[] = {
    {"0.01", 1, "the lowest rate shown"},
    {"3.6", 360, "the example"},
    {"14.0982", 1410, "about the plan's cost"},
    {"100", 10000, "the highest rate compared"},
    {kFullWidthRate.c_str(), 1250, "full-width, as the amount box reads it"},
};

TEST(ConsumerLoan, MatchesTheFormulaAtEveryRate) {
  for (const LoanCase& c : kLoanRates) {
    for (const auto& [amount, term] :
         {std::pair{"10000", 12}, {"12345.67", 18}, {"1e10", 24}, {"99.99", 24}}) {
      SCOPED_TRACE(std::string(c.why) + " " + amount);
      const PlanSchedule schedule = ScheduleOf(amount, term);
      const ConsumerLoan loan = OtherWaysOf(schedule, c.rate).loan;
      const LoanFigures reference = ReferenceLoan(schedule.amountLent, term, TextToNumber(c.rate));
      ASSERT_TRUE(loan.offered);
      EXPECT_EQ(loan.annualRate, c.shownRate);
      EXPECT_EQ(loan.payment, reference.payment);
      EXPECT_EQ(loan.lastPayment, reference.lastPayment);
      EXPECT_EQ(loan.interest, reference.interest);
      EXPECT_EQ(loan.saving, schedule.totalFee - loan.interest);
      // Every cent lent comes back, with the interest.
      EXPECT_EQ(loan.payment * (term - 1) + loan.lastPayment, schedule.amountLent + loan.interest);
    }
  }
}

struct ComparisonCase {
  const char* rate;
  const char* line;
};

const ComparisonCase kComparisons[] = {
    {"3.6", "消费贷款（年利率3.60%，等额本息）\t每月849.67元\t利息196.06元\t比分期少583.94元"},
    {"14.0982", "消费贷款（年利率14.10%，等额本息）\t每月898.33元\t利息780.00元\t与分期相同"},
    {"100",
     "消费贷款（年利率100.00%，等额本息）\t每月1,349.96元\t利息6,199.48元\t比分期多5,419.48元"},
};

TEST(ConsumerLoan, ComparedWithThePlansFee) {
  for (const ComparisonCase& c : kComparisons) {
    SCOPED_TRACE(c.rate);
    const std::string text = PlanDetailsText("10000", 12, "", c.rate);
    EXPECT_TRUE(text.ends_with(Cp936(std::string("\r\n") + c.line + "\r\n"))) << text;
  }
}

struct RefusedCase {
  const char* rate;
  const char* why;
};

const RefusedCase kRefusedRates[] = {
    {nullptr, "the box is empty"},   {"", "the box is empty"},
    {"0", "no interest is no loan"}, {"-1", "negative"},
    {"100.01", "above 100 %"},       {"1e400", "infinite"},
    {"abc", "no number: 0"},         {"-1e400", "negative infinity"},
};

TEST(ConsumerLoan, RefusedRatesAskForOne) {
  for (const RefusedCase& c : kRefusedRates) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(OtherWaysOf(ScheduleOf("10000", 12), c.rate).loan.offered);
    EXPECT_TRUE(PlanDetailsText("10000", 12, "", c.rate)
                    .ends_with(Cp936("\r\n消费贷款：输入贷款年利率后比较\r\n")));
  }
}

// A payment rounded up to a cent repays a loan of a few cents early; the balance never goes
// below zero, so nothing is repaid twice and the last payment is not negative.
TEST(ConsumerLoan, TinyLoanRepaidEarlyOwesNothingMore) {
  const ConsumerLoan loan = LoanAtRate(4, 12, 0, "100");
  ASSERT_TRUE(loan.offered);
  EXPECT_EQ(loan.payment, 1);
  EXPECT_EQ(loan.lastPayment, 0);
  EXPECT_EQ(loan.interest, 0);
}

// Rates of single precision's extremes keep the payment defined.
TEST(ConsumerLoan, TinyRatesCostNothing) {
  for (const char* rate : {"1e-30", "1.4e-45"}) {
    SCOPED_TRACE(rate);
    const ConsumerLoan loan = OtherWaysOf(ScheduleOf("10000", 12), rate).loan;
    ASSERT_TRUE(loan.offered);
    EXPECT_EQ(loan.payment, 83333);
    EXPECT_EQ(loan.interest, 0);
    EXPECT_EQ(loan.saving, 78000);
  }
}

// The whole fee in month 1 makes the same plan dearer than spread over the months.
TEST(FeeAtOnce, RatesOfTenThousand) {
  for (const auto& [term, simple, compound] :
       {std::tuple{12, 1506, 1615}, {18, 1722, 1865}, {24, 1859, 2026}}) {
    SCOPED_TRACE(term);
    const FeeAtOnceRates rates = OtherWaysOf(ScheduleOf("10000", term), nullptr).feeAtOnce;
    EXPECT_EQ(rates.simpleRate, simple);
    EXPECT_EQ(rates.compoundRate, compound);
  }
}

}  // namespace

/*
 * Pins the details text, its notices and the CSV down to the byte, and checks the schedule, rates
 * and settlement figures behind them in whole cents and hundredths of a percent. An amount and a
 * term go through CalculatePlan and ScheduleOfPlan; the rows that result feed the rate solver and
 * the settlement. The text tests call PlanDetailsText, PlanDetailsListed and PlanScheduleCsv on
 * the same input, since the three must agree on whether a plan is listed. One long example serves
 * as the reference, and pieces cut from it form the expected texts of other cases.
 */
#include "calc/plan_details.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "calc/annual_rate.h"
#include "calc/early_settlement.h"
#include "calc/money_text.h"
#include "calc/plan_calculation.h"
#include "calc/plan_schedule.h"
#include "convert/cp936_literal.h"

namespace {

// The details the window shows for 2500 over 12 months with 4 repaid.
const std::string kExample = Cp936(
    "分期明细：2,500.00元，12期\r\n"
    "年化利率（单利）：14.10%\r\n"
    "年化利率（复利）：15.05%\r\n"
    "本金和手续费的尾差计入最后一期。\r\n"
    "\r\n"
    "期数\t本金\t手续费\t应还\t剩余应还\r\n"
    "1\t208.33\t16.25\t224.58\t2,470.42\r\n"
    "2\t208.33\t16.25\t224.58\t2,245.84\r\n"
    "3\t208.33\t16.25\t224.58\t2,021.26\r\n"
    "4\t208.33\t16.25\t224.58\t1,796.68\r\n"
    "5\t208.33\t16.25\t224.58\t1,572.10\r\n"
    "6\t208.33\t16.25\t224.58\t1,347.52\r\n"
    "7\t208.33\t16.25\t224.58\t1,122.94\r\n"
    "8\t208.33\t16.25\t224.58\t898.36\r\n"
    "9\t208.33\t16.25\t224.58\t673.78\r\n"
    "10\t208.33\t16.25\t224.58\t449.20\r\n"
    "11\t208.33\t16.25\t224.58\t224.62\r\n"
    "12\t208.37\t16.25\t224.62\t0.00\r\n"
    "合计\t2,500.00\t195.00\t2,695.00\r\n"
    "\r\n"
    "分期\t每月总共\t总手续费\t总还款金额\t年化利率（单利）\r\n"
    "12期\t224.58\t195.00\t2,695.00\t14.10%\r\n"
    "18期\t156.39\t315.00\t2,815.00\t15.36%\r\n"
    "24期\t122.17\t432.00\t2,932.00\t15.80%\r\n"
    "\r\n"
    "已还4期，第5期一次还清：\r\n"
    "剩余手续费一次收取\t1,796.68\t年化利率（单利）21.91%\r\n"
    "只收当期手续费\t1,682.93\t年化利率（单利）9.35%\r\n"
    "\r\n"
    "何时还清\t剩余手续费一次收取\t年化利率（单利）\t只收当期手续费\t年化利率（单利）\r\n"
    "第2期\t2,470.42\t48.00%\t2,307.92\t8.14%\r\n"
    "第3期\t2,245.84\t33.29%\t2,099.59\t8.51%\r\n"
    "第4期\t2,021.26\t26.10%\t1,891.26\t8.91%\r\n"
    "第5期\t1,796.68\t21.91%\t1,682.93\t9.35%\r\n"
    "第6期\t1,572.10\t19.22%\t1,474.60\t9.83%\r\n"
    "第7期\t1,347.52\t17.40%\t1,266.27\t10.36%\r\n"
    "第8期\t1,122.94\t16.13%\t1,057.94\t10.95%\r\n"
    "第9期\t898.36\t15.25%\t849.61\t11.61%\r\n"
    "第10期\t673.78\t14.65%\t641.28\t12.34%\r\n"
    "第11期\t449.20\t14.28%\t432.95\t13.17%\r\n"
    "第12期\t224.62\t14.10%\t224.62\t14.10%\r\n"
    "\r\n"
    "其他还法（同为2,500.00元，12期）：\r\n"
    "手续费首期一次收取\t年化利率（单利）15.06%\t年化利率（复利）16.15%\r\n"
    "不分期，每月还224.58元（日息0.05%）\t13个月还清\t利息256.11元\r\n"
    "消费贷款：输入贷款年利率后比较\r\n");

// An amount text of whole cents: 698 is "6.98".
std::string MoneyTextOfCents(std::int64_t cents) {
  std::string text;
  // Without thousands separators, so the result reads as a typed amount.
  AppendMoney(text, cents, false);
  return text;
}

// The text up to the settlement block (or where it would stand), and from the table on.
const std::string kBeforeBlock = kExample.substr(0, kExample.find(Cp936("\r\n\r\n已还")) + 2);
// Both cuts land between the two line ends of a blank line: the part before keeps the first, this
// part starts with the second. Joined directly, they give the text without a settlement block,
// with exactly one blank line between the tables. Positions count CP936 bytes, and kExample must
// be defined first.
const std::string kFromTable = kExample.substr(kExample.find(Cp936("\r\n\r\n何时还清")) + 2);

TEST(PlanDetailsText, TheExampleByteForByte) {
  // No loan rate is passed, which is why the example ends with the line asking for one.
  EXPECT_EQ(PlanDetailsText("2500", 12, "4"), kExample);
  EXPECT_TRUE(PlanDetailsListed("2500", 12));
}

struct RepaidCase {
  const char* repaid;
  const char* block;  // the settlement block, or null when it is left out
  const char* why;
};

// The block appears for counts from 1 to n - 1, here 1 to 11, taken after the number has wrapped
// to 32 bits. Any other count leaves the block out without turning the text into a notice.
const RepaidCase kRepaidCases[] = {
    {"4", "已还4期，第5期一次还清：", "k = 4"},
    {"1", "已还1期，第2期一次还清：", "k = 1, the first that settles"},
    {"11", "已还11期，第12期一次还清：", "k = n - 1: settled with the last instalment"},
    {"12", nullptr, "k = n: nothing left to settle"},
    {"13", nullptr, "beyond the term"},
    {"0", nullptr, "k = 0"},
    {"-3", nullptr, "negative"},
    {"", nullptr, "empty box"},
    {nullptr, nullptr, "absent text"},
    {"abc", nullptr, "no number"},
    {"４"_cp936, "已还4期，第5期一次还清：", "full-width 4, as the remaining summary reads it"},
    {"4294967300", "已还4期，第5期一次还清：", "2^32 + 4 wraps to 4"},
    {"4294967296", nullptr, "2^32 wraps to 0"},
};

TEST(PlanDetailsText, SettlementBlockFollowsTheRepaidCount) {
  for (const RepaidCase& c : kRepaidCases) {
    SCOPED_TRACE(c.why);
    const std::string text = PlanDetailsText("2500", 12, c.repaid);
    if (c.block == nullptr) {
      // Equality of the whole text shows that a count that settles nothing changes no other line.
      EXPECT_EQ(text, kBeforeBlock + kFromTable);
      continue;
    }
    // The leading line end is the blank line above the block, since kBeforeBlock already ends its
    // own last row.
    const std::string block = Cp936(std::string("\r\n") + c.block + "\r\n");
    EXPECT_EQ(text.substr(0, kBeforeBlock.size() + block.size()), kBeforeBlock + block);
    // The table of all settlement months does not depend on the repaid count, so it must follow
    // unchanged.
    EXPECT_TRUE(text.ends_with(kFromTable));
    EXPECT_NE(text.find(Cp936("\r\n剩余手续费一次收取\t")), std::string::npos);
    EXPECT_NE(text.find(Cp936("\r\n只收当期手续费\t")), std::string::npos);
  }
}

// The settlement rows after k = n - 1 both pay the last instalment, tail cents included.
TEST(PlanDetailsText, SettlingWithTheLastInstalmentPaysIt) {
  const std::string text = PlanDetailsText("2500", 12, "11");
  // After 11 instalments no fee lies beyond the current one, so waiving later fees saves nothing:
  // 208.37 + 16.25 = 224.62 in both rows.
  EXPECT_NE(text.find(Cp936("剩余手续费一次收取\t224.62\t")), std::string::npos);
  EXPECT_NE(text.find(Cp936("只收当期手续费\t224.62\t")), std::string::npos);
}

struct NotListedCase {
  const char* amount;
  std::int32_t term;
  const char* notice;
  const char* why;
};

const std::string kTenMegabytes(10'000'000, '9');
constexpr std::int32_t kTermsOfCase[] = {12, 18, 24};

// The upper limit applies to the repayment as well as to the amount: 92,800,000,000 x 1.078 =
// 100,038,400,000. The lower one is a negative tail: 6.98 over 12 has a monthly fee of 0.0454,
// shown as 0.05, so 11 rows take 0.55 of a total fee of 0.54 and leave -0.01 for the last.
const NotListedCase kNotListed[] = {
    {"", 12, "请输入透支金额", "empty box"},
    {nullptr, 12, "请输入透支金额", "absent text"},
    {"abc", 18, "请输入透支金额", "no number"},
    {"0", 24, "请输入透支金额", "zero"},
    {"-100", 12, "请输入透支金额", "negative"},
    {"0.001", 12, "请输入透支金额", "below a cent: nothing lent"},
    {"1e39", 12, "请输入透支金额", "infinite"},
    {"-1e39", 24, "请输入透支金额", "negative infinity"},
    {kTenMegabytes.c_str(), 12, "请输入透支金额", "a pasted 10 MB number"},
    {"1e11", 12, "金额过大，无法列出明细", "1e11 lent"},
    {"92800000000", 12, "金额过大，无法列出明细", "a total repayment just above 1e11"},
    {"-1e11", 12, "请输入透支金额", "a large negative amount is no amount"},
    {"0.1", 18, "金额过小，无法列出明细", "17 rows of 0.01, then a principal of -0.07"},
    {"0.77", 12, "金额过小，无法列出明细", "fees rounded up to a cent leave a tail fee of -0.05"},
    {"6.98", 12, "金额过小，无法列出明细", "the largest too small over 12"},
    {"10.75", 18, "金额过小，无法列出明细", "the largest too small over 18"},
    {"14.61", 24, "金额过小，无法列出明细", "the largest too small over 24"},
};

TEST(PlanDetailsText, NoticesInPlaceOfPlansThatAreNotListed) {
  for (const NotListedCase& c : kNotListed) {
    SCOPED_TRACE(c.why);
    // The notice is the entire text: even a valid repaid count adds no settlement block to it.
    EXPECT_EQ(PlanDetailsText(c.amount, c.term, "4"), Cp936(c.notice));
    EXPECT_FALSE(PlanDetailsListed(c.amount, c.term));
    EXPECT_EQ(PlanScheduleCsv(c.amount, c.term), "");
  }
}

// Garbage of every kind, in the boxes and as the loan rate, gives a text or a notice, and the
// three functions agree on which.
TEST(PlanDetailsText, AnyBytesGiveATextOrANotice) {
  // A fixed seed repeats the same inputs on every run, so a failure can be reproduced. The
  // unsigned state wraps by definition, and the top byte is used because the low bits of such a
  // generator repeat after short periods.
  std::uint64_t state = 7;
  const auto nextByte = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<char>(state >> 56);
  };
  // Full-width characters take two bytes in CP936 and the loop picks single bytes, so broken pairs
  // occur as well as whole ones.
  const std::string digitsAndSigns = "0123456789.-+eEdD ０．"_cp936;
  for (int i = 0; i < 3000; ++i) {
    std::string amount, repaid;
    // Lengths run from 0 to 23, so empty boxes are among the inputs. A zero byte among the raw
    // ones ends the text early, as the functions receive it through c_str().
    for (int length = i % 24; length > 0; --length) {
      const char c = nextByte();
      // Even rounds use raw bytes, odd rounds only bytes that occur in numbers, which get further
      // into the number parsing than noise does.
      amount +=
          i % 2 == 0 ? c : digitsAndSigns[static_cast<unsigned char>(c) % digitsAndSigns.size()];
      repaid += nextByte();
    }
    SCOPED_TRACE(amount);
    const std::int32_t term = kTermsOfCase[i % 3];
    // The amount's bytes serve as the loan rate too: numbers of every size, and garbage.
    const std::string text = PlanDetailsText(amount.c_str(), term, repaid.c_str(), amount.c_str());
    const bool notice = text == Cp936("请输入透支金额") ||
                        text == Cp936("金额过大，无法列出明细") ||
                        text == Cp936("金额过小，无法列出明细");
    EXPECT_EQ(PlanDetailsListed(amount.c_str(), term), !notice);
    EXPECT_EQ(PlanScheduleCsv(amount.c_str(), term).empty(), notice);
  }
}

// 9e10 over 12 months repays 9.702e10; over 18 and 24 it would be 1e11 or more.
TEST(PlanDetailsText, TermsBeyondTheLimitShowDashes) {
  const std::string text = PlanDetailsText("9e10", 12, "");
  EXPECT_TRUE(PlanDetailsListed("9e10", 12));
  EXPECT_FALSE(PlanDetailsListed("9e10", 18));
  EXPECT_EQ(text.find(Cp936("\r\n12期\t—")), std::string::npos);
  // The factors are 1 + 18 x 0.007 = 1.126 and 1 + 24 x 0.0072 = 1.1728, giving 1.0134e11 and
  // 1.05552e11. A term over the limit loses only its own row of the comparison; the chosen plan is
  // still listed.
  EXPECT_NE(text.find(Cp936("\r\n18期\t—\t—\t—\t—\r\n24期\t—\t—\t—\t—\r\n")), std::string::npos);
}

TEST(PlanDetailsText, OneCentIsListedAtNoCost) {
  const std::string text = PlanDetailsText("0.01", 12, "");
  EXPECT_EQ(
      text.substr(0, text.find(Cp936("本金和"))),
      Cp936("分期明细：0.01元，12期\r\n年化利率（单利）：0.00%\r\n年化利率（复利）：0.00%\r\n"));
  // A monthly principal of 0.01 / 12 rounds to 0.00, so the whole cent waits for the last row and
  // stays in the remaining column until then.
  EXPECT_NE(text.find("\r\n11\t0.00\t0.00\t0.00\t0.01\r\n12\t0.01\t0.00\t0.01\t0.00\r\n"),
            std::string::npos);
}

// The rows 1 to n - 1 carry the plan's monthly figures, the last takes the tail cents, and the
// rows add up to the totals.
struct TailCase {
  const char* amount;
  std::int32_t term;
  std::int64_t lastPrincipal, lastFee;
  const char* why;
};

// The tail is the total less n - 1 rounded rows and can fall either way. For 12345.67 over 18 the
// principal leaves 12,345.67 - 17 x 685.87 = 685.88, a cent more than the other rows, while the
// fee leaves 1,555.55 - 17 x 86.42 = 86.41, a cent less.
const TailCase kTails[] = {
    {"2500", 12, 20837, 1625, "principal tail of 4 cents"},
    {"10000", 12, 83337, 6500, "principal tail"},
    {"100", 24, 409, 72, "principal short by 8 cents"},
    {"6.99", 12, 61, 0, "a cent above the too-small amounts: the fees leave no tail"},
    {"12345.67", 18, 68588, 8641, "both tails"},
    {"99999999", 24, 416667275, 72000000,
     "single-precision figures: 100,000,008.00 lent, the tail takes the difference"},
};

TEST(PlanSchedule, TheLastRowTakesTheTailAndRowsAddUpToTheTotals) {
  for (const TailCase& c : kTails) {
    SCOPED_TRACE(c.why);
    const PlanState plan = CalculatePlan(c.amount, c.term);
    const PlanSchedule schedule = ScheduleOfPlan(plan);
    // Leaves the test at once, because the row checks below hold only for a listed plan.
    ASSERT_EQ(schedule.listing, PlanListing::listed);
    const ScheduleRow& last = schedule.rows[c.term - 1];
    EXPECT_EQ(last.principal, c.lastPrincipal);
    EXPECT_EQ(last.fee, c.lastFee);
    std::int64_t principal = 0, fee = 0, payment = 0;
    for (const ScheduleRow& row : RowsOf(schedule)) {
      // The last row is recognised by its address, which works only while RowsOf gives a view of
      // the rows inside schedule and not copies.
      if (&row != &last) {
        // The plan's figures are floats near a two-decimal number, so 208.33f x 100 is not exactly
        // 20833. Multiplying in double and rounding recovers the whole cents.
        EXPECT_EQ(row.principal, std::llround(plan.monthlyPrincipal * 100.0));
        EXPECT_EQ(row.fee, std::llround(plan.monthlyFee * 100.0));
      }
      EXPECT_EQ(row.payment, row.principal + row.fee);
      principal += row.principal;
      fee += row.fee;
      payment += row.payment;
      // What remains is counted after the row's own payment: 269,500 - 22,458 = 247,042 cents
      // after the first row of the 2500 example.
      EXPECT_EQ(row.remaining, schedule.totalRepayment - payment);
    }
    EXPECT_EQ(principal, schedule.amountLent);
    EXPECT_EQ(fee, schedule.totalFee);
    EXPECT_EQ(payment, schedule.totalRepayment);
    EXPECT_EQ(last.remaining, 0);
  }
}

struct RateCase {
  std::int32_t term;
  std::int64_t simple, compound;  // hundredths of a percent
};

const RateCase kRatesOf10000[] = {
    {12, 1410, 1505},
    {18, 1536, 1649},
    {24, 1580, 1699},
};

TEST(AnnualRate, RatesOfTenThousand) {
  for (const RateCase& c : kRatesOf10000) {
    SCOPED_TRACE(c.term);
    const PlanSchedule schedule = ScheduleOfPlan(CalculatePlan("10000", c.term));
    // The solver returns a monthly rate as a fraction, about 0.01175 for 12 months. Twelve times
    // that is the simple rate of 14.10 %, and 1.01175^12 - 1 the compound one of 15.05 %.
    const long double r = MonthlyInternalRate(RowsOf(schedule), schedule.amountLent);
    EXPECT_EQ(SimpleAnnualRate(r), c.simple);
    EXPECT_EQ(CompoundAnnualRate(r), c.compound);
  }
}

// Only the first months entries of payments count; the zeros after them fill the array. rate is
// the monthly fraction that discounts the payments to the amount, or 0 where no positive rate
// does.
struct SolverCase {
  std::int64_t payments[3];
  std::size_t months;
  std::int64_t amount;
  long double rate;
  const char* why;
};

const SolverCase kSolverCases[] = {
    {{110, 0, 0}, 1, 100, 0.1L, "one month"},
    {{0, 121, 0}, 2, 100, 0.1L, "all in the second month"},
    {{60, 36, 0}, 2, 75, 0.2L, "two payments: 60/1.2 + 36/1.44 = 75"},
    {{120, -10, 0}, 2, 100, 0.109901951359278483L, "a negative tail: 1 + r = 1 / (6 - sqrt 26)"},
    {{50, 50, 0}, 2, 100, 0, "no cost"},
    {{40, 50, 0}, 2, 100, 0, "less back than lent: no negative rate"},
    {{100, 0, 0}, 1, 0, 0, "nothing lent"},
    {{0, 0, 1'000'000}, 3, 1, 99.0L, "a steep rate: 1,000,000 / 100^3 = 1"},
};

TEST(AnnualRate, SolverMeetsKnownRates) {
  for (const SolverCase& c : kSolverCases) {
    SCOPED_TRACE(c.why);
    // The braces zero every field. Only payment is filled in, so the solver has to work from the
    // payments and their positions alone.
    ScheduleRow rows[3]{};
    for (std::size_t i = 0; i < c.months; ++i) rows[i].payment = c.payments[i];
    const long double r = MonthlyInternalRate(std::span(rows, c.months), c.amount);
    // The tolerance grows with the rate: about 1.1e-15 at 0.1 and 1e-13 at 99. The difference is
    // taken in long double before narrowing, so the narrowing does not add to the error.
    EXPECT_LE(std::fabs(static_cast<double>(r - c.rate)),
              1e-15 * (1 + static_cast<double>(c.rate)));
  }
}

struct SettlementCase {
  const char* amount;
  std::int32_t term;
  std::int32_t repaid;
  SettlementOption allFees, currentFee;
};

// Each option lists the amount in cents, then the simple and the compound rate. For 10000 after 3
// repaid, all fees cost 10,780.00 - 3 x 898.33 = 8,085.01. Settling in month 4 with the current
// fee only drops the 8 fees of months 5 to 12: 8,085.01 - 8 x 65.00 = 7,565.01.
const SettlementCase kSettlements[] = {
    {"10000", 12, 3, {808501, 2610, 2947}, {756501, 891, 928}},
    {"2500", 12, 4, {179668, 2191, 2426}, {168293, 935, 976}},
};

TEST(EarlySettlement, BothPracticesWithTheirRates) {
  for (const SettlementCase& c : kSettlements) {
    SCOPED_TRACE(c.amount);
    const EarlySettlement settlement =
        SettleAfter(ScheduleOfPlan(CalculatePlan(c.amount, c.term)), c.repaid);
    ASSERT_TRUE(settlement.offered);
    EXPECT_EQ(settlement.allFees.amount, c.allFees.amount);
    EXPECT_EQ(settlement.allFees.simpleRate, c.allFees.simpleRate);
    EXPECT_EQ(settlement.currentFee.amount, c.currentFee.amount);
    EXPECT_EQ(settlement.currentFee.simpleRate, c.currentFee.simpleRate);
    EXPECT_EQ(settlement.allFees.compoundRate, c.allFees.compoundRate);
    EXPECT_EQ(settlement.currentFee.compoundRate, c.currentFee.compoundRate);
  }
}

TEST(PlanScheduleCsv, TheExampleAsCsv) {
  // Unlike the details text, the CSV is UTF-8 and opens with a byte order mark. Amounts carry no
  // thousands separators, which would split a cell at the comma, and the totals row ends in a
  // comma for its empty remaining cell, keeping five columns.
  const std::string expected =
      "\xEF\xBB\xBF"
      "期数,本金,手续费,应还,剩余应还\r\n"
      "1,208.33,16.25,224.58,2470.42\r\n"
      "2,208.33,16.25,224.58,2245.84\r\n"
      "3,208.33,16.25,224.58,2021.26\r\n"
      "4,208.33,16.25,224.58,1796.68\r\n"
      "5,208.33,16.25,224.58,1572.10\r\n"
      "6,208.33,16.25,224.58,1347.52\r\n"
      "7,208.33,16.25,224.58,1122.94\r\n"
      "8,208.33,16.25,224.58,898.36\r\n"
      "9,208.33,16.25,224.58,673.78\r\n"
      "10,208.33,16.25,224.58,449.20\r\n"
      "11,208.33,16.25,224.58,224.62\r\n"
      "12,208.37,16.25,224.62,0.00\r\n"
      "合计,2500.00,195.00,2695.00,\r\n";
  EXPECT_EQ(PlanScheduleCsv("2500", 12), expected);
}

// A cent above each largest too-small amount is listed again; the too-small set has gaps too.
TEST(PlanSchedule, ListedJustAboveTheTooSmallAmounts) {
  // 0.50 lies below 0.77, which is too small over the same 12 months: its monthly fee of 0.00325
  // rounds down to 0.00, so the last row takes the whole fee of 0.04 and no tail is negative.
  for (const auto& [amount, term] :
       {std::pair{"6.99", 12}, {"10.76", 18}, {"14.62", 24}, {"0.50", 12}, {"0.01", 24}}) {
    SCOPED_TRACE(amount);
    EXPECT_TRUE(PlanDetailsListed(amount, term));
    EXPECT_NE(PlanScheduleCsv(amount, term), "");
  }
}

// Below 30 yuan the largest amount (in steps of a cent) that is too small for each term.
TEST(PlanSchedule, LargestTooSmallAmountsBelowThirtyYuan) {
  for (const auto& [term, largest] : {std::pair{12, 698}, {18, 1075}, {24, 1461}}) {
    std::int32_t found = 0;
    for (std::int32_t cents = 1; cents < 3000; ++cents) {
      const std::string amount = MoneyTextOfCents(cents);
      if (ScheduleOfPlan(CalculatePlan(amount.c_str(), term)).listing == PlanListing::tooSmall) {
        // Overwritten at each hit, so after the ascending loop it holds the largest. Stopping at
        // the first listed amount would be wrong because of the gaps.
        found = cents;
      }
    }
    EXPECT_EQ(found, largest) << term;
  }
}

}  // namespace

// The name a save proposes carries the plan: the amount lent as the details' first line writes
// it, without the thousands separators, and the term.
TEST(PlanFileName, NamesTheAmountAndTheTerm) {
  EXPECT_EQ(PlanFileName("12345.67", 18), "分期明细_12345.67元_18期.csv"_cp936);
  EXPECT_EQ(PlanFileName("", 12), "") << "nothing listed, nothing to save";
  // A grouped amount, and one the plan lends as another (the box holds a single-precision
  // value): the name follows the first line.
  const std::string firstLine = PlanDetailsText("1234567.8", 12, "").substr(0, 30);
  // The cut at 30 counts CP936 bytes: 10 for the caption, 12 for the amount, 4 for the unit and
  // comma, 4 for the term. An amount of another length needs another cut.
  EXPECT_EQ(firstLine, "分期明细：1,234,567.72元，12期"_cp936);
  EXPECT_EQ(PlanFileName("1234567.8", 12), "分期明细_1234567.72元_12期.csv"_cp936);
}

// The details window's cells against the details text they stand beside: every figure a table
// shows is the text's, byte for byte, so copying a table and copying the text never disagree.
#include "calc/details_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/plan_details.h"
#include "convert/cp936_literal.h"

namespace {

// Rebuilds a line of the details text from the first cells of a row, with tabs between them and CR
// LF at the end. The column limit drops trailing cells that the caller does not want compared.
std::string Joined(const DetailsRow& row, std::size_t columns) {
  std::string line;
  for (std::size_t i = 0; i < columns && i < row.size(); ++i) {
    if (i > 0) line += '\t';
    line += row[i];
  }
  return line + "\r\n";
}

// The match must begin at the start of the text or just after a CR LF, so a row cannot pass as the
// tail of a longer line. The line brings its own CR LF, which rules out a mere prefix too.
bool HasLine(const std::string& text, const std::string& line) {
  return text.starts_with(line) || text.find("\r\n" + line) != std::string::npos;
}

TEST(PlanDetailsTables, EveryRowIsALineOfTheDetailsText) {
  struct Case {
    const char* amount;
    std::int32_t term;
    const char* repaid;
  };
  // The cases include a blank repaid count, a one-cent amount, and 17 months repaid of 18, the
  // last count that still leaves a month to settle.
  for (const Case& c : {Case{"10000", 12, "3"}, Case{"2500", 24, ""}, Case{"0.01", 18, "17"},
                        Case{"12345.67", 18, "1"}}) {
    SCOPED_TRACE(c.amount);
    const PlanDetailsTables tables = PlanDetailsTablesOf(c.amount, c.term, c.repaid);
    const std::string text = PlanDetailsText(c.amount, c.term, c.repaid);
    ASSERT_EQ(tables.listing, PlanListing::listed);
    EXPECT_TRUE(tables.notice.empty());
    // One row for each month and a closing row of totals: 13 rows for 12 months. It is an ASSERT
    // because back() and the size arithmetic below need a filled table.
    ASSERT_EQ(tables.schedule.size(), static_cast<std::size_t>(c.term) + 1);
    for (std::size_t i = 0; i + 1 < tables.schedule.size(); ++i)
      EXPECT_TRUE(HasLine(text, Joined(tables.schedule[i], 5))) << i;
    EXPECT_TRUE(HasLine(text, Joined(tables.schedule.back(), 4))) << "合计";
    ASSERT_EQ(tables.terms.size(), 3u);
    for (const DetailsRow& row : tables.terms) EXPECT_TRUE(HasLine(text, Joined(row, 5)));
    // shownTerm is an index into terms, not a number of months; the row it picks must be labelled
    // with the term asked for.
    EXPECT_EQ(tables.terms[static_cast<std::size_t>(tables.shownTerm)][0],
              std::to_string(c.term) + Cp936("期"));
    EXPECT_TRUE(HasLine(text, Cp936("年化利率（单利）：") + tables.keyFigures[0] + "\r\n"));
    EXPECT_TRUE(HasLine(text, Cp936("年化利率（复利）：") + tables.keyFigures[1] + "\r\n"));
    // A plan can be settled early after 1 to term - 1 months, so 12 months give 11 rows.
    ASSERT_EQ(tables.everySettlement.size(), static_cast<std::size_t>(c.term) - 1);
    for (const DetailsRow& row : tables.everySettlement)
      EXPECT_TRUE(HasLine(text, Joined(row, 5))) << row[0];
    // The case with a blank repaid count has no settlement heading, and so nothing further to
    // compare.
    if (tables.settlementHeading.empty()) continue;
    EXPECT_TRUE(HasLine(text, tables.settlementHeading + "\r\n"));
    for (const DetailsRow& row : tables.settlement) {
      // The text puts a label before the third cell, so Joined cannot build this line.
      EXPECT_TRUE(HasLine(
          text, row[0] + '\t' + row[1] + '\t' + Cp936("年化利率（单利）") + row[2] + "\r\n"));
    }
  }
}

TEST(PlanDetailsTables, TheExamplesKeyFiguresTermsAndSettlement) {
  const PlanDetailsTables tables = PlanDetailsTablesOf("10000", 12, "3");
  // The fee of 780.00 makes 10,780.00 in all, and a twelfth of that is 898.33.
  EXPECT_EQ(tables.keyFigures, (DetailsRow{"14.10%", "15.05%", "780.00", "10,780.00", "898.33"}));
  EXPECT_EQ(tables.shownTerm, 0);
  EXPECT_EQ(tables.terms[0],
            (DetailsRow{Cp936("12期"), "898.33", "780.00", "10,780.00", "14.10%", "15.05%"}));
  EXPECT_EQ(tables.settlementHeading, Cp936("已还3期，第4期一次还清："));
  // After three instalments 10,000.00 - 3 × 833.33 = 7,500.01 of the principal is left. Nine
  // monthly fees of 65.00 bring it to 8,085.01; the current month's fee alone brings it to
  // 7,565.01.
  EXPECT_EQ(tables.settlement[0],
            (DetailsRow{Cp936("剩余手续费一次收取"), "8,085.01", "26.10%", "29.47%"}));
  EXPECT_EQ(tables.settlement[1],
            (DetailsRow{Cp936("只收当期手续费"), "7,565.01", "8.91%", "9.28%"}));
  // Row 0 settles in month 2, after one repayment, so three repaid months are found in row 2.
  EXPECT_EQ(tables.everySettlement[2],
            (DetailsRow{Cp936("第4期"), "8,085.01", "26.10%", "7,565.01", "8.91%"}));
  EXPECT_EQ(tables.repaidRow, 2);
  ASSERT_EQ(tables.termTotals.size(), 3u);
  // The numeric totals are in hundredths: 1000000 stands beside the text 10,000.00.
  EXPECT_EQ(tables.termTotals[2].amountLent, 1000000);
  EXPECT_EQ(tables.termTotals[2].totalFee, 172800);
  EXPECT_EQ(tables.termTotals[2].amountLentText, "10,000.00");
}

TEST(PlanDetailsTables, NoticeAloneWhenNotListedAndNoSettlementOutsideTheTerm) {
  for (const char* amount : {"", "0", "-5", "1e12"}) {
    const PlanDetailsTables tables = PlanDetailsTablesOf(amount, 24, "3");
    EXPECT_NE(tables.listing, PlanListing::listed) << amount;
    // Without a listing, the notice is the whole of the details text.
    EXPECT_EQ(tables.notice, PlanDetailsText(amount, 24, "3")) << amount;
    EXPECT_TRUE(tables.schedule.empty() && tables.terms.empty() && tables.keyFigures.empty());
  }
  // 0 and 12 lie just outside the accepted range of 1 to 11. The table of all settlements keeps
  // its 11 rows, as it does not depend on the months repaid.
  for (const char* repaid : {"", "0", "12", "-1", "x"}) {
    const PlanDetailsTables tables = PlanDetailsTablesOf("10000", 12, repaid);
    EXPECT_TRUE(tables.settlementHeading.empty()) << repaid;
    EXPECT_TRUE(tables.settlement.empty()) << repaid;
    EXPECT_EQ(tables.everySettlement.size(), 11u) << repaid;
    EXPECT_EQ(tables.repaidRow, -1) << repaid << ": no month is marked";
  }
  // Both ends of the accepted range, where the marked row is the repaid count less one.
  for (const auto& [repaid, row] : {std::pair{"1", 0}, std::pair{"11", 10}})
    EXPECT_EQ(PlanDetailsTablesOf("10000", 12, repaid).repaidRow, row) << repaid;
}

}  // namespace

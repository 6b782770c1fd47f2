// The details as the details window lays them out: the key figures, the schedule, the three terms
// side by side, settling early and the other ways to pay, each as rows of cells (CP936, figures
// written as the details text writes them), and the three terms' totals in cents for the chart.
// Everything comes from the same figures as PlanDetailsText, so a cell never differs from the
// text's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/plan_schedule.h"

using DetailsRow = std::vector<std::string>;

struct TermTotals {
  std::int32_t term;
  bool listed;
  std::int64_t amountLent;  // cents; zero when not listed
  std::int64_t totalFee;
  std::string amountLentText;  // as the other figures are written; "—" when not listed
};

struct PlanDetailsTables {
  PlanListing listing;
  std::string notice;  // the details text's notice when the plan is not listed; nothing else then
  // 年化利率（单利）, 年化利率（复利）, 总手续费, 总还款金额, 每月总共.
  DetailsRow keyFigures;
  std::vector<DetailsRow> schedule;  // 期数 本金 手续费 应还 剩余应还, the 合计 row last
  std::vector<DetailsRow> terms;  // 分期 每月总共 总手续费 总还款金额 and both rates
  std::vector<TermTotals> termTotals;
  int shownTerm = -1;             // the row of terms the plan itself is
  std::string settlementHeading;  // "已还k期，第k+1期一次还清：", empty when not offered
  std::vector<DetailsRow> settlement;  // practice, 一次还清金额, both rates
  // Settling in any month, as the details text's table of them has it, header aside: 何时还清,
  // then each practice's amount and simple rate, for k = 1 … n - 1 repaid.
  std::vector<DetailsRow> everySettlement;
  int repaidRow = -1;            // the row of everySettlement for the repaid count; -1 when none is
  std::string otherWaysHeading;  // "其他还法（同为A元，n期）："
  std::vector<DetailsRow> otherWays;  // each way, as its line's cells
};

// loanRateText: the details window's loan box (null counting as empty).
PlanDetailsTables PlanDetailsTablesOf(const char* amountText, std::int32_t term,
                                      const char* repaidText, const char* loanRateText = nullptr);

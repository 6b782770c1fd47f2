// Rebuilding the details text, as the details window does on every keystroke while it is open:
// three plans, some 55 rate solutions (48 of them for settling early in every month) and some
// 230 money texts. The peer writes as many two-decimal figures with std::to_chars into one
// string, the floor of the formatting alone; the blocks of settling in any month and of the
// other ways to pay are timed apart, to show their share.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "calc/annual_rate.h"
#include "calc/other_ways.h"
#include "calc/plan_calculation.h"
#include "calc/plan_details.h"
#include "calc/plan_schedule.h"
#include "calc/settlement_table.h"

namespace {

void BM_DetailsText24(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = PlanDetailsText("12345.67", 24, "5");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_DetailsText24);

void BM_DetailsText24WithLoan(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = PlanDetailsText("12345.67", 24, "5", "3.6");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_DetailsText24WithLoan);

void BM_SettlementTable24(benchmark::State& state) {
  const PlanSchedule schedule = ScheduleOfPlan(CalculatePlan("12345.67", 24));
  for (auto _ : state) {
    std::string text;
    AppendSettlementTable(text, SettlementTableOf(schedule));
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_SettlementTable24);

void BM_OtherWays24(benchmark::State& state) {
  const PlanSchedule schedule = ScheduleOfPlan(CalculatePlan("12345.67", 24));
  for (auto _ : state) {
    std::string text;
    AppendOtherWays(text, OtherWaysOf(schedule, "3.6"));
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_OtherWays24);

void BM_ScheduleCsv24(benchmark::State& state) {
  for (auto _ : state) {
    std::string csv = PlanScheduleCsv("12345.67", 24);
    benchmark::DoNotOptimize(csv.data());
  }
}
BENCHMARK(BM_ScheduleCsv24);

void BM_MonthlyRate24(benchmark::State& state) {
  const PlanSchedule schedule = ScheduleOfPlan(CalculatePlan("12345.67", 24));
  for (auto _ : state) {
    benchmark::DoNotOptimize(MonthlyInternalRate(RowsOf(schedule), schedule.amountLent));
  }
}
BENCHMARK(BM_MonthlyRate24);

// The 24 rows of four figures, the totals, three term rows, two settlements, the 23 rows of
// settling in any month and the five figures of the other ways.
constexpr int kFiguresInText = 24 * 4 + 3 + 3 * 4 + 2 * 2 + 23 * 4 + 5;

void BM_PeerToCharsFigures(benchmark::State& state) {
  for (auto _ : state) {
    std::string text;
    text.reserve(4096);
    double figure = 12345.67;
    for (int i = 0; i < kFiguresInText; ++i) {
      char digits[32];
      const std::to_chars_result written =
          std::to_chars(digits, digits + sizeof digits, figure, std::chars_format::fixed, 2);
      text.append(digits, written.ptr);
      text += '\t';
      figure -= 514.4;
    }
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_PeerToCharsFigures);

}  // namespace

BENCHMARK_MAIN();

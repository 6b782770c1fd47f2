// Rebuilding the details text, as the details window does on every keystroke while it is open:
// three plans, five rate solutions and some 130 money texts. The peer writes as many two-decimal
// figures with std::to_chars into one string, the floor of the formatting alone.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "calc/annual_rate.h"
#include "calc/plan_calculation.h"
#include "calc/plan_details.h"
#include "calc/plan_schedule.h"

namespace {

void BM_DetailsText24(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = PlanDetailsText("12345.67", 24, "5");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_DetailsText24);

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

// The 24 rows of four figures, the totals, three term rows and two settlements.
constexpr int kFiguresInText = 24 * 4 + 3 + 3 * 4 + 2 * 2;

void BM_PeerToCharsFigures(benchmark::State& state) {
  for (auto _ : state) {
    std::string text;
    text.reserve(2048);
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

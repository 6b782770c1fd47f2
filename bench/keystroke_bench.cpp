// One whole keystroke in the amount box: the recalculation and the repayment summary, on the
// in-memory window, with the heap blocks it takes (window texts and conversion results alike).
#include <benchmark/benchmark.h>

#include "calc/plan_calculation.h"
#include "calc/repayment_summary.h"
#include "tests/calc/test_window.h"

namespace {

void BM_Keystroke(benchmark::State& state) {
  test_window::Reset();
  test_window::SetText(Control::编辑框1, "12345.67");
  test_window::CheckTerm(Control::单选框3);
  const std::uint64_t before = test_window::Heap().allocations;
  for (auto _ : state) {
    RecalculatePlan();
    ShowRepaymentSummary();
    benchmark::DoNotOptimize(test_window::Text(Control::标签2).data());
  }
  const double allocations = static_cast<double>(test_window::Heap().allocations - before);
  state.counters["allocations"] =
      benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Keystroke);

}  // namespace

BENCHMARK_MAIN();

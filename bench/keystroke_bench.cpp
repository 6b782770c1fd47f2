// One whole keystroke in the amount box: the recalculation and the repayment summary, on a window
// of the bench's own (the amount box holds 12345.67, 单选框3 is checked, 标签2 keeps its text as
// a window does), with the heap blocks it takes: the amount text the window hands out, and any
// block the calculation takes for itself.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "calc/money_text.h"
#include "calc/plan_calculation.h"
#include "calc/repayment_summary.h"
#include "convert/fixed_format.h"
#include "convert/number_to_text.h"
#include "tests/support/counting_heap.h"
#include "ui/main_window_controls.h"
#include "ui/window_ops.h"

namespace {

constexpr char kAmount[] = "12345.67";
std::string summaryLabel;

char* ReadAmount(MainWindowControl) {
  auto* block = static_cast<char*>(AllocateMemory(sizeof kAmount));
  std::memcpy(block, kAmount, sizeof kAmount);
  return block;
}
std::int32_t Checked24(MainWindowControl control) {
  return control == MainWindowControl::单选框3 ? 1 : 0;
}
void KeepText(MainWindowControl, const char* text) {
  summaryLabel = text != nullptr ? text : "";
}

void BM_Keystroke(benchmark::State& state) {
  InstallBlockHeap(CountingHeap());
  const WindowOps before =
      InstallWindowOps({ReadAmount, Checked24, KeepText, AllocateBlock, ReleaseBlock});
  for (auto _ : state) {
    RecalculatePlan();
    ShowRepaymentSummary();
    benchmark::DoNotOptimize(summaryLabel.data());
  }
  InstallWindowOps(before);
  InstallBlockHeap(RuntimeHeap());
  state.counters["heap_blocks"] =
      benchmark::Counter(testHeap.allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Keystroke);

// Its two halves as functions of values.
void BM_CalculatePlan(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CalculatePlan(kAmount, 24));
}
BENCHMARK(BM_CalculatePlan);

void BM_ComposeRepaymentSummary(benchmark::State& state) {
  const PlanState plan = CalculatePlan(kAmount, 24);
  SummaryText summary;
  for (auto _ : state) benchmark::DoNotOptimize(ComposeRepaymentSummary(plan, summary));
}
BENCHMARK(BM_ComposeRepaymentSummary);

// The money figures of that summary, written from integer cents beside FormatFixed's block.
constexpr float kFigures[] = {88.89f, 603.29f, 2133.33f, 14479.0f};

void BM_WriteMoneyText(benchmark::State& state) {
  char text[kMoneyTextCapacity];
  for (auto _ : state) {
    for (const float figure : kFigures) benchmark::DoNotOptimize(WriteMoneyText(figure, text));
  }
}
BENCHMARK(BM_WriteMoneyText);

void BM_FormatFixedMoney(benchmark::State& state) {
  for (auto _ : state) {
    for (const float figure : kFigures) ReleaseBlock(FormatFixed(figure, true, 2, true));
  }
}
BENCHMARK(BM_FormatFixedMoney);

void BM_FloatText(benchmark::State& state) {
  char text[kGeneralTextCapacity];
  for (auto _ : state) benchmark::DoNotOptimize(WriteFloatText(514.4f, text));
}
BENCHMARK(BM_FloatText);

}  // namespace

BENCHMARK_MAIN();

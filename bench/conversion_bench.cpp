// The conversions against what a user would otherwise call: glibc's snprintf and strtod. Each
// benchmark walks the same spread of values as the calculator sees them: amounts in yuan with up
// to two decimals, their twelfths, eighteenths and twenty-fourths, fees, counts of instalments.
// Our side includes allocating and releasing the result text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "convert/block_heap.h"
#include "convert/number_to_text.h"
#include "convert/text_to_number.h"

namespace {

constexpr std::size_t kSpread = 4096;

std::vector<double> Figures() {
  std::mt19937_64 random(7);
  std::vector<double> values;
  const double rates[] = {0.0065, 0.007, 0.0072};
  const int terms[] = {12, 18, 24};
  while (values.size() < kSpread) {
    const double amount = static_cast<double>(random() % 100000000) / 100;  // up to 1 million
    const int which = static_cast<int>(random() % 3);
    values.push_back(amount);
    values.push_back(amount / terms[which]);
    values.push_back(amount * rates[which]);
    values.push_back(static_cast<double>(random() % 25));
  }
  return values;
}

std::vector<float> FloatFigures() {
  std::vector<float> values;
  for (double value : Figures()) values.push_back(static_cast<float>(value));
  return values;
}

// The figures as a user types them: up to two decimals, no trailing zeros (100, 8333.33).
std::vector<std::string> AmountTexts() {
  std::vector<std::string> texts;
  char text[64];
  for (double value : Figures()) {
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string typed = text;
    typed.erase(typed.find_last_not_of('0') + 1);
    if (typed.back() == '.') typed.pop_back();
    texts.push_back(typed);
  }
  return texts;
}

void ReleaseResult(const TaggedValue& result) {
  ReleaseBlock(const_cast<void*>(GetReference(result)));
}

void BM_ToTextDouble(benchmark::State& state) {
  const auto values = Figures();
  std::size_t i = 0;
  for (auto _ : state) {
    const TaggedValue argument = MakeDouble(values[i++ % kSpread]);
    TaggedValue result{};
    ToText(&result, 1, &argument);
    benchmark::DoNotOptimize(result);
    ReleaseResult(result);
  }
}

void BM_SnprintfDouble(benchmark::State& state) {
  const auto values = Figures();
  std::size_t i = 0;
  char text[64];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "%.13g", values[i++ % kSpread]);
    benchmark::DoNotOptimize(text);
  }
}

void BM_ToTextFloat(benchmark::State& state) {
  const auto values = FloatFigures();
  std::size_t i = 0;
  for (auto _ : state) {
    const TaggedValue argument = MakeFloat(values[i++ % kSpread]);
    TaggedValue result{};
    ToText(&result, 1, &argument);
    benchmark::DoNotOptimize(result);
    ReleaseResult(result);
  }
}

void BM_SnprintfFloat(benchmark::State& state) {
  const auto values = FloatFigures();
  std::size_t i = 0;
  char text[64];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(values[i++ % kSpread]));
    benchmark::DoNotOptimize(text);
  }
}

void BM_ToNumber(benchmark::State& state) {
  const auto texts = AmountTexts();
  std::size_t i = 0;
  for (auto _ : state) {
    const TaggedValue argument = MakeText(texts[i++ % kSpread].c_str());
    TaggedValue result{};
    ToNumber(&result, 1, &argument);
    benchmark::DoNotOptimize(result);
  }
}

void BM_Strtod(benchmark::State& state) {
  const auto texts = AmountTexts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        static_cast<float>(std::strtod(texts[i++ % kSpread].c_str(), nullptr)));
  }
}

void BM_FormatNumber(benchmark::State& state) {
  const auto values = Figures();
  std::size_t i = 0;
  for (auto _ : state) {
    const TaggedValue arguments[] = {MakeDouble(values[i++ % kSpread]), MakeInteger(2),
                                     MakeBoolean(1)};
    TaggedValue result{};
    FormatNumber(&result, 3, arguments);
    benchmark::DoNotOptimize(result);
    ReleaseResult(result);
  }
}

// The nearest glibc peer of FormatNumber(v, 2, 1), without its rounding or grouping.
void BM_SnprintfTwoDecimals(benchmark::State& state) {
  const auto values = Figures();
  std::size_t i = 0;
  char text[64];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "%.2f", values[i++ % kSpread]);
    benchmark::DoNotOptimize(text);
  }
}

}  // namespace

BENCHMARK(BM_ToTextDouble);
BENCHMARK(BM_SnprintfDouble);
BENCHMARK(BM_ToTextFloat);
BENCHMARK(BM_SnprintfFloat);
BENCHMARK(BM_ToNumber);
BENCHMARK(BM_Strtod);
BENCHMARK(BM_FormatNumber);
BENCHMARK(BM_SnprintfTwoDecimals);

BENCHMARK_MAIN();

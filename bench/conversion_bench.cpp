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

template <class Value>
std::vector<Value> FiguresAs() {
  std::vector<Value> values;
  for (double value : Figures()) values.push_back(static_cast<Value>(value));
  return values;
}

// The single-precision figures as printf takes them, promoted to double.
std::vector<double> FloatFiguresWidened() {
  const auto floats = FiguresAs<float>();
  return {floats.begin(), floats.end()};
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

template <class Value, TaggedValue (*Make)(Value)>
void BM_ToText(benchmark::State& state) {
  const auto values = FiguresAs<Value>();
  std::size_t i = 0;
  for (auto _ : state) {
    const TaggedValue argument = Make(values[i++ % kSpread]);
    TaggedValue result{};
    ToText(&result, 1, &argument);
    benchmark::DoNotOptimize(result);
    ReleaseResult(result);
  }
}

void BM_Snprintf(benchmark::State& state, const char* format, const std::vector<double>& values) {
  std::size_t i = 0;
  char text[64];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, format, values[i++ % kSpread]);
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

}  // namespace

BENCHMARK(BM_ToText<double, MakeDouble>);
BENCHMARK_CAPTURE(BM_Snprintf, double_13g, "%.13g", Figures());
BENCHMARK(BM_ToText<float, MakeFloat>);
BENCHMARK_CAPTURE(BM_Snprintf, float_6g, "%.6g", FloatFiguresWidened());
BENCHMARK(BM_ToNumber);
BENCHMARK(BM_Strtod);
BENCHMARK(BM_FormatNumber);
// The nearest glibc peer of FormatNumber(v, 2, 1), without its rounding or grouping.
BENCHMARK_CAPTURE(BM_Snprintf, double_2f, "%.2f", Figures());

BENCHMARK_MAIN();

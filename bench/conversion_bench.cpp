// The conversions against what a C++ programmer would otherwise call, in one run on the same
// inputs: std::to_chars / std::from_chars, the fastest standard peers, fast_float::from_chars, the
// fastest text-to-double parser we know of, and glibc's snprintf and strtod. Each input set is a
// spread of 4096 values: money figures as the calculator sees them (amounts in yuan with up to two
// decimals, their twelfths, eighteenths and twenty-fourths, fees, counts of instalments), mixed
// magnitudes from 1e-12 to 1e20, random bit patterns, and texts of 17 significant digits. Our side
// goes through the calling form (a tagged record in, a tagged record out) and includes allocating
// and releasing the result text; the peers write into a buffer on the stack, and the parsers are
// given the text's end, which ours finds itself. After the usual table the run prints, for each
// conversion and input set, our median time over each peer's.
#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "convert/block_heap.h"
#include "convert/fixed_format.h"
#include "convert/number_to_text.h"
#include "convert/text_to_number.h"

namespace {

constexpr std::size_t kSpread = 4096;

std::vector<double> MoneyFigures() {
  std::mt19937_64 random(7);
  std::vector<double> values;
  const double rates[] = {0.0065, 0.007, 0.0072};
  const int terms[] = {12, 18, 24};
  while (values.size() < kSpread) {
    const double amount = static_cast<double>(random() % 100000000) / 100;  // up to 1 million
    const auto which = static_cast<std::size_t>(random() % 3);
    values.push_back(amount);
    values.push_back(amount / terms[which]);
    values.push_back(amount * rates[which]);
    values.push_back(static_cast<double>(random() % 25));
  }
  return values;
}

std::vector<double> MixedMagnitudes() {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> exponent(-12, 20);
  std::vector<double> values;
  while (values.size() < kSpread) {
    const double value = std::pow(10.0, exponent(random));
    values.push_back(random() % 2 == 0 ? value : -value);
  }
  return values;
}

// Finite values only: every bit pattern but the infinities and NaNs, whose texts are fixed.
std::vector<double> RandomBits() {
  std::mt19937_64 random(13);
  std::vector<double> values;
  while (values.size() < kSpread) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

std::vector<float> RandomFloatBits() {
  std::mt19937 random(17);
  std::vector<float> values;
  while (values.size() < kSpread) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

std::vector<float> Narrowed(const std::vector<double>& values) {
  std::vector<float> floats;
  for (double value : values) floats.push_back(static_cast<float>(value));
  return floats;
}

// The figures as a user types them: up to two decimals, no trailing zeros (100, 8333.33).
std::vector<std::string> AmountTexts() {
  std::vector<std::string> texts;
  char text[64];
  for (double value : MoneyFigures()) {
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    std::string typed(static_cast<const char*>(text), end);
    typed.erase(typed.find_last_not_of('0') + 1);
    if (typed.back() == '.') typed.pop_back();
    texts.push_back(typed);
  }
  return texts;
}

// Seventeen significant digits of each mixed magnitude, in the plain or the exponent form.
std::vector<std::string> SeventeenDigitTexts() {
  std::vector<std::string> texts;
  char text[64];
  for (double value : MixedMagnitudes()) {
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr;
    texts.emplace_back(static_cast<const char*>(text), end);
  }
  return texts;
}

void ReleaseResult(const TaggedValue& result) {
  ReleaseBlock(const_cast<void*>(GetReference(result)));
}

// Runs `convert` over the spread, one element per iteration.
template <class Input, class Convert>
void Walk(benchmark::State& state, const std::vector<Input>& inputs, Convert convert) {
  std::size_t i = 0;
  for (auto _ : state) {
    convert(inputs[i]);
    i = (i + 1) % kSpread;
  }
}

template <class Value, TaggedValue (*Make)(Value)>
void OurToText(Value value) {
  const TaggedValue argument = Make(value);
  TaggedValue result{};
  ToText(&result, 1, &argument);
  benchmark::DoNotOptimize(result);
  ReleaseResult(result);
}

template <class Value>
void StdToChars(Value value, int precision) {
  char text[64];
  benchmark::DoNotOptimize(
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision).ptr);
  benchmark::DoNotOptimize(text);
}

void Snprintf(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  benchmark::DoNotOptimize(text);
}

void OurToNumber(const std::string& text) {
  const TaggedValue argument = MakeText(text.c_str());
  TaggedValue result{};
  ToNumber(&result, 1, &argument);
  benchmark::DoNotOptimize(result);
}

void StdFromChars(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  benchmark::DoNotOptimize(static_cast<float>(value));
}

void FastFloat(const std::string& text) {
  double value = 0;
  fast_float::from_chars(text.data(), text.data() + text.size(), value);
  benchmark::DoNotOptimize(static_cast<float>(value));
}

void Strtod(const std::string& text) {
  benchmark::DoNotOptimize(static_cast<float>(std::strtod(text.c_str(), nullptr)));
}

void OurFormatNumber(double value) {
  const TaggedValue arguments[] = {MakeDouble(value), MakeInteger(2), MakeBoolean(1)};
  TaggedValue result{};
  FormatNumber(&result, 3, arguments);
  benchmark::DoNotOptimize(result);
  ReleaseResult(result);
}

// A separator before each third digit of the integer part, as FormatNumber groups.
void Group(char* text, char* end) {
  char grouped[96];
  char* const firstDigit = text + (*text == '-' ? 1 : 0);
  char* point = std::find(firstDigit, end, '.');
  char* out = std::copy(text, firstDigit, grouped);
  for (char* c = firstDigit; c != end; ++c) {
    if (c != firstDigit && c < point && (point - c) % 3 == 0) *out++ = ',';
    *out++ = *c;
  }
  benchmark::DoNotOptimize(grouped);
  benchmark::DoNotOptimize(out);
}

void StdFixedTwoGrouped(double value) {
  char text[400];
  Group(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr);
}

void SnprintfTwoGrouped(double value) {
  char text[400];
  const int length = std::snprintf(text, sizeof text, "%.2f", value);
  Group(text, text + std::min(length, static_cast<int>(sizeof text) - 1));
}

// One line of the ratio table: a conversion on one input set, ours and its peers.
struct Comparison {
  std::string ours;
  std::vector<std::string> peers;
};

std::vector<Comparison>& Comparisons() {
  static std::vector<Comparison> comparisons;
  return comparisons;
}

template <class Input, class Convert>
void Register(const std::string& name, const std::vector<Input>& inputs, Convert convert) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [=](benchmark::State& state) { Walk(state, inputs, convert); });
}

// Ours, then each peer as a name and a conversion.
template <class Input, class Ours, class... Peers>
void Compare(const std::string& name, const std::vector<Input>& inputs, Ours ours,
             const Peers&... peers) {
  Comparison comparison{name, {}};
  Register(name, inputs, ours);
  (
      [&] {
        comparison.peers.push_back(name + " " + peers.first);
        Register(comparison.peers.back(), inputs, peers.second);
      }(),
      ...);
  Comparisons().push_back(comparison);
}

template <class Convert>
std::pair<std::string, Convert> Peer(const char* name, Convert convert) {
  return {name, convert};
}

void RegisterAll() {
  const std::pair<const char*, std::vector<double>> doubleSets[] = {
      {"money", MoneyFigures()}, {"mixed", MixedMagnitudes()}, {"bits", RandomBits()}};
  for (const auto& [set, values] : doubleSets) {
    Compare(std::string("ToText(double)/") + set, values, OurToText<double, MakeDouble>,
            Peer("to_chars(general,13)", [](double v) { StdToChars(v, 13); }),
            Peer("snprintf(%.13g)", [](double v) { Snprintf("%.13g", v); }));
  }
  const std::pair<const char*, std::vector<float>> floatSets[] = {
      {"money", Narrowed(MoneyFigures())},
      {"mixed", Narrowed(MixedMagnitudes())},
      {"bits", RandomFloatBits()}};
  for (const auto& [set, values] : floatSets) {
    Compare(std::string("ToText(float)/") + set, values, OurToText<float, MakeFloat>,
            Peer("to_chars(general,6)", [](float v) { StdToChars(v, 6); }),
            Peer("snprintf(%.6g)", [](float v) { Snprintf("%.6g", static_cast<double>(v)); }));
  }
  const std::pair<const char*, std::vector<std::string>> textSets[] = {
      {"amounts", AmountTexts()}, {"17 digits", SeventeenDigitTexts()}};
  for (const auto& [set, texts] : textSets) {
    Compare(std::string("ToNumber/") + set, texts, OurToNumber, Peer("from_chars", StdFromChars),
            Peer("fast_float", FastFloat), Peer("strtod", Strtod));
  }
  const std::pair<const char*, std::vector<double>> formatSets[] = {{"money", MoneyFigures()},
                                                                    {"mixed", MixedMagnitudes()}};
  for (const auto& [set, values] : formatSets) {
    Compare(std::string("FormatNumber(v,2,1)/") + set, values, OurFormatNumber,
            Peer("to_chars(fixed,2)+grouping", StdFixedTwoGrouped),
            Peer("snprintf(%.2f)+grouping", SnprintfTwoGrouped));
  }
}

// Shows the usual table and keeps each benchmark's median time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median" || run.run_type != Run::RT_Aggregate) {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  void PrintRatios() const {
    std::printf("\nours / peer (median times; below 1 means ours is faster)\n");
    for (const Comparison& c : Comparisons()) {
      const auto ours = medians_.find(c.ours);
      if (ours == medians_.end()) continue;
      std::printf("  %-28s %7.1f ns", c.ours.c_str(), ours->second);
      for (const std::string& peer : c.peers) {
        const auto time = medians_.find(peer);
        if (time == medians_.end()) continue;
        std::printf("   %-26s %7.1f ns %5.2f", peer.substr(c.ours.size() + 1).c_str(), time->second,
                    ours->second / time->second);
      }
      std::printf("\n");
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // Medians of three unless the command line says otherwise.
  std::vector<char*> arguments(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=3";
  char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
  arguments.insert(arguments.begin() + 1, {repetitions, aggregatesOnly});
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  RegisterAll();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

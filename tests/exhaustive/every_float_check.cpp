// Checks ToText of every one of the 2^32 single-precision bit patterns against the printf-derived
// reference, on every core, and that the text equals FormatGeneral of RoundToSixDigits at six
// digits (the path the text is written by takes the rounded significand directly). Prints the
// first mismatches, their count and the time taken; exits non-zero on any mismatch.
// Usage: every_float_check [THREADS]   (default: one per core)
#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "convert/block_heap.h"
#include "convert/general_format.h"
#include "convert/number_to_text.h"
#include "convert/six_digit_rounding.h"
#include "tests/convert/printed_reference.h"

namespace {

constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;
constexpr int kShownMismatches = 20;

std::atomic<std::uint64_t> nextChunk{0};
std::atomic<std::uint64_t> referenceMismatches{0};
std::atomic<std::uint64_t> pathMismatches{0};
std::mutex reportLock;
int shown = 0;

void Report(const char* what, std::uint32_t bits, const char* actual, const std::string& expected) {
  std::lock_guard lock(reportLock);
  if (shown++ < kShownMismatches) {
    std::printf("%s 0x%08X (%a): %s != %s\n", what, bits,
                static_cast<double>(std::bit_cast<float>(bits)), actual, expected.c_str());
  }
}

void CheckChunks() {
  for (;;) {
    const std::uint64_t first = nextChunk.fetch_add(kChunk);
    if (first >= kPatterns) return;
    for (std::uint64_t pattern = first; pattern < first + kChunk; ++pattern) {
      const auto bits = static_cast<std::uint32_t>(pattern);
      const float value = std::bit_cast<float>(bits);
      char* text = FloatToText(value);
      const char* actual = text != nullptr ? text : "(absent)";
      if (const std::string expected = reference::ReferenceFloat(value); expected != actual) {
        ++referenceMismatches;
        Report("reference", bits, actual, expected);
      }
      char general[kGeneralTextCapacity];
      FormatGeneral(RoundToSixDigits(value), 6, general);
      if (std::strcmp(general, actual) != 0) {
        ++pathMismatches;
        Report("path", bits, actual, general);
      }
      ReleaseBlock(text);
    }
  }
}

unsigned WorkerCount(int argc, char** argv) {
  unsigned count = std::thread::hardware_concurrency();
  if (argc > 1) std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), count);
  return std::max(1u, count);
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned workers = WorkerCount(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) threads.emplace_back(CheckChunks);
  for (auto& thread : threads) thread.join();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf(
      "%llu bit patterns on %u threads in %.1f s: %llu mismatches against the reference, "
      "%llu against FormatGeneral(RoundToSixDigits(x), 6)\n",
      static_cast<unsigned long long>(kPatterns), workers, elapsed.count(),
      static_cast<unsigned long long>(referenceMismatches.load()),
      static_cast<unsigned long long>(pathMismatches.load()));
  return referenceMismatches == 0 && pathMismatches == 0 ? 0 : 1;
}

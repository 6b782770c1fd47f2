/*
 * Holds a summary in one heap block, swapped for a larger one when it must grow, and appends
 * converted texts to it.
 */
#include "calc/summary_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "convert/number_to_text.h"
#include "ui/window_ops.h"

namespace {

// Room for a repayment summary of everyday amounts, so that it is joined in a single block.
constexpr std::size_t kStartCapacity = 160;

char* AllocateText(std::size_t size) {
  return static_cast<char*>(AllocateMemory(static_cast<std::uint32_t>(size)));
}

}  // namespace

void GrowSummary(SummaryText& summary, std::size_t needed) {
  // At least doubling keeps regrowth rare: from 160, a need of 200 gives 320, a need of 500 gives
  // 500.
  const std::size_t capacity = std::max(needed, 2 * summary.capacity);
  char* block = AllocateText(capacity);
  // The extra byte is the terminating zero; the old block must live until this copy is done.
  std::memcpy(block, summary.block, summary.length + 1);
  ReleaseMemory(summary.block);
  summary.block = block;
  summary.capacity = capacity;
}

SummaryText StartSummary() {
  SummaryText summary{AllocateText(kStartCapacity), 0, kStartCapacity};
  summary.block[0] = '\0';
  return summary;
}

// Takes ownership of converted: the caller must not use or release it afterwards.
void AppendConverted(SummaryText& summary, char* converted) {
  AppendText(summary, TextView(converted));
  ReleaseMemory(converted);
}

char* FormatMoney(double amount) {
  return FormatFixed(amount, true, 2, true);
}

// A block heap for tests: counts the blocks it hands out and takes back, and refuses any block
// above a limit, so tests can see leaks, allocations that should not happen, and the path of a
// refused allocation.
#pragma once

#include <cstdint>

#include "convert/block_heap.h"

struct TestHeapCounts {
  int live = 0;
  int allocations = 0;
  std::uint32_t limit = UINT32_MAX;
};

inline TestHeapCounts testHeap;

inline void* AllocateCounted(std::uint32_t size) {
  if (size > testHeap.limit) return nullptr;
  ++testHeap.allocations;
  ++testHeap.live;
  return RuntimeHeap().allocate(size);
}

inline void ReleaseCounted(void* block) {
  --testHeap.live;
  RuntimeHeap().release(block);
}

// Counts cleared, blocks above the limit refused.
inline BlockHeap CountingHeap(std::uint32_t limit = UINT32_MAX) {
  testHeap = TestHeapCounts{};
  testHeap.limit = limit;
  return {AllocateCounted, ReleaseCounted};
}

// Installs the counting heap for one scope and puts the runtime's heap back afterwards.
struct ScopedTestHeap {
  explicit ScopedTestHeap(std::uint32_t limit = UINT32_MAX) {
    InstallBlockHeap(CountingHeap(limit));
  }
  ~ScopedTestHeap() {
    InstallBlockHeap(RuntimeHeap());
    InstallHeapFailureHandler(nullptr);
  }
  ScopedTestHeap(const ScopedTestHeap&) = delete;
  ScopedTestHeap& operator=(const ScopedTestHeap&) = delete;
};

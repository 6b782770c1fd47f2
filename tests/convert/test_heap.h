// A block heap for tests: counts the blocks it hands out and takes back, and refuses any block
// above a limit, so tests can see leaks and the path of a refused allocation.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "convert/block_heap.h"

struct TestHeapCounts {
  int live = 0;
  int allocations = 0;
  std::uint32_t refusedSize = 0;
  std::uint32_t limit = UINT32_MAX;
};

inline TestHeapCounts testHeap;

inline void* AllocateCounted(std::uint32_t size) {
  if (size > testHeap.limit) return nullptr;
  ++testHeap.allocations;
  ++testHeap.live;
  return std::malloc(size == 0 ? 1 : size);
}

inline void ReleaseCounted(void* block) {
  --testHeap.live;
  std::free(block);
}

// Installs the counting heap for one scope and puts the runtime's heap back afterwards.
struct ScopedTestHeap {
  explicit ScopedTestHeap(std::uint32_t limit = UINT32_MAX) {
    testHeap = TestHeapCounts{};
    testHeap.limit = limit;
    InstallBlockHeap({AllocateCounted, ReleaseCounted});
  }
  ~ScopedTestHeap() {
    InstallBlockHeap({[](std::uint32_t size) { return std::malloc(size == 0 ? 1 : size); },
                      [](void* block) { std::free(block); }});
    InstallHeapFailureHandler(nullptr);
  }
  ScopedTestHeap(const ScopedTestHeap&) = delete;
  ScopedTestHeap& operator=(const ScopedTestHeap&) = delete;
};

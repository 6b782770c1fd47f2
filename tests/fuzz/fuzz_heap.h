// The heap every fuzz target runs on: blocks above 64 MiB are refused and the refusal throws,
// so a huge count of decimals ends in a caught exception instead of a finding.
#pragma once

#include <cstdint>

#include "convert/block_heap.h"
#include "tests/support/counting_heap.h"

struct RefusedBlock {};

inline void InstallFuzzHeap() {
  constexpr std::uint32_t kLimit = 64u << 20;
  InstallBlockHeap(CountingHeap(kLimit));
  InstallHeapFailureHandler([](std::uint32_t) { throw RefusedBlock{}; });
}

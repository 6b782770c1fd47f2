// The heap every fuzz target runs on: blocks above 64 MiB are refused and the refusal throws,
// so a huge count of decimals ends in a caught exception instead of a finding.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

#include "convert/block_heap.h"

struct RefusedBlock {};

inline void InstallFuzzHeap() {
  constexpr std::uint32_t kLimit = 64u << 20;
  InstallBlockHeap({[](std::uint32_t size) { return size > kLimit ? nullptr : std::malloc(size); },
                    [](void* block) { std::free(block); }});
  InstallHeapFailureHandler([](std::uint32_t) { throw RefusedBlock{}; });
}

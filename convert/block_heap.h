// The heap every text block of the program comes from. Conversions allocate their results here,
// and the window toolkit hands out and takes back the same blocks, so any layer may release a
// text that any other layer produced.
//
// AllocateBlock never returns null: when the heap refuses, it calls the installed failure
// handler, which must not return (the toolkit's handler reports the runtime error and ends the
// process). Without a handler a refused allocation aborts.
#pragma once

#include <cstddef>
#include <cstdint>

struct BlockHeap {
  void* (*allocate)(std::uint32_t size);  // may return null
  void (*release)(void* block);           // never given null
};

using HeapFailureHandler = void (*)(std::uint32_t size);

// The C runtime heap, where a block of 0 bytes takes 1 (malloc(0) may give null, which would
// read as a refusal).
BlockHeap RuntimeHeap();

// Both default to the C runtime heap and to abort; the toolkit installs its own at start-up.
void InstallBlockHeap(BlockHeap heap);
void InstallHeapFailureHandler(HeapFailureHandler handler);

void* AllocateBlock(std::uint32_t size);
void ReleaseBlock(void* block);  // null is ignored

// For lengths that are a host size: sizes the 32-bit heap interface cannot express go to the
// failure handler like any other refused allocation.
void* AllocateSizedBlock(std::size_t size);

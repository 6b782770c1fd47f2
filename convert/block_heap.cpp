/*
 * Sends every allocation and release through one replaceable pair of functions, and turns a
 * refused allocation into a call of the failure handler followed by abort, so callers need no null
 * check.
 */
#include "convert/block_heap.h"

#include <cstdint>
#include <cstdlib>

namespace {

void* AllocateFromRuntime(std::uint32_t size) {
  return std::malloc(size == 0 ? 1 : size);
}
void ReleaseToRuntime(void* block) {
  std::free(block);
}

BlockHeap installedHeap{AllocateFromRuntime, ReleaseToRuntime};
HeapFailureHandler installedFailureHandler = nullptr;

}  // namespace

BlockHeap RuntimeHeap() {
  return {AllocateFromRuntime, ReleaseToRuntime};
}

// Blocks already handed out will go to the new heap's release, so install it before the first
// allocation unless both heaps accept each other's blocks.
void InstallBlockHeap(BlockHeap heap) {
  installedHeap = heap;
}

void InstallHeapFailureHandler(HeapFailureHandler handler) {
  installedFailureHandler = handler;
}

void* AllocateBlock(std::uint32_t size) {
  void* block = installedHeap.allocate(size);
  if (block != nullptr) return block;
  if (installedFailureHandler != nullptr) installedFailureHandler(size);
  // A handler must not return; if one does, there is still no block to give.
  std::abort();
}

void ReleaseBlock(void* block) {
  if (block != nullptr) installedHeap.release(block);
}

void* AllocateSizedBlock(std::size_t size) {
  // Checked before the cast, which would turn 2^32 + 16 into a request for 16 bytes.
  if (size > UINT32_MAX) {
    if (installedFailureHandler != nullptr) installedFailureHandler(UINT32_MAX);
    std::abort();
  }
  return AllocateBlock(static_cast<std::uint32_t>(size));
}

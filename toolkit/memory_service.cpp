// The text heap: the backend's heap behind AllocateBlock, with the runtime error as the answer to
// a refused allocation.
#include <string>

#include "convert/block_heap.h"
#include "toolkit/backend.h"
#include "toolkit/error_texts.h"
#include "toolkit/memory_service.h"
#include "toolkit/runtime_error.h"

namespace toolkit {

BlockHeap Backend::Heap() {
  return RuntimeHeap();
}

std::string AllocationFailureText(std::uint32_t size) {
  // The size is the count of bytes asked for, so it is written unsigned.
  std::string text = error_texts::kAllocationFailedBefore;
  text += DecimalText(size);
  text += error_texts::kAllocationFailedAfter;
  return text;
}

void ReportAllocationFailure(std::uint32_t size) {
  RaiseRuntimeError(0, AllocationFailureText(size).c_str());
}

void* AllocateMemory(std::uint32_t size) {
  return AllocateBlock(size);
}

void ReleaseMemory(void* block) {
  ReleaseBlock(block);
}

}  // namespace toolkit

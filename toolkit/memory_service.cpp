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

namespace {

// The failure text in a buffer of its own, since the heap has just refused; zero-terminated.
struct FailureText {
  char bytes[64];
};

FailureText WriteFailureText(std::uint32_t size) {
  FailureText text{};
  std::size_t length = 0;
  auto append = [&](const char* part) {
    while (*part != '\0' && length + 1 < sizeof text.bytes) text.bytes[length++] = *part++;
  };
  // The size is the count of bytes asked for, so it is written unsigned.
  char digits[10];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + size % 10);
    size /= 10;
  } while (size != 0);
  append(error_texts::kAllocationFailedBefore);
  while (count > 0 && length + 1 < sizeof text.bytes) text.bytes[length++] = digits[--count];
  append(error_texts::kAllocationFailedAfter);
  return text;
}

}  // namespace

std::string AllocationFailureText(std::uint32_t size) {
  return WriteFailureText(size).bytes;
}

void ReportAllocationFailure(std::uint32_t size) {
  RaiseRuntimeError(0, WriteFailureText(size).bytes);
}

void* AllocateMemory(std::uint32_t size) {
  return AllocateBlock(size);
}

void ReleaseMemory(void* block) {
  ReleaseBlock(block);
}

}  // namespace toolkit

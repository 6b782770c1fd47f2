// The text heap: the backend's heap behind AllocateBlock, with the runtime error as the answer to
// a refused allocation.
#include <cstdlib>
#include <exception>
#include <new>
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

std::terminate_handler previousTerminate = nullptr;

[[noreturn]] void TerminateOnRefusal() {
  if (const std::exception_ptr pending = std::current_exception()) {
    try {
      std::rethrow_exception(pending);
    } catch (const std::bad_alloc&) {
      ReportAllocationFailure(0);
    } catch (...) {
    }
  }
  if (previousTerminate != nullptr) previousTerminate();
  std::abort();
}

}  // namespace

namespace {

int eventsInHand = 0;
std::uint32_t putOffSize = 0;
bool putOff = false;

}  // namespace

void PutOffAllocationFailure(std::uint32_t size) {
  if (putOff) return;
  putOff = true;
  putOffSize = size;
}

detail::EventScope::EventScope() {
  ++eventsInHand;
}

detail::EventScope::~EventScope() {
  if (--eventsInHand != 0 || !putOff) return;
  // The box's own events end here too, and must not raise it again.
  putOff = false;
  ReportAllocationFailure(putOffSize);
}

void EndRefusalsOnTerminate() {
  const std::terminate_handler previous = std::set_terminate(TerminateOnRefusal);
  if (previous != TerminateOnRefusal) previousTerminate = previous;
}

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

// The process's operator new, linked into the program only. Every request the heap refuses, the
// program's, Qt's or the C++ library's, ends as the runtime error with the size asked for. A
// std::bad_alloc thrown instead would cross code that cannot take it (Qt's event handling, a
// noexcept function) and abort the program; and at the event edge nobody knows its size.
#include <cstdint>
#include <new>

#include "toolkit/memory_service.h"
#include "toolkit/raw_allocation.h"

namespace {

// Held from start-up for the moment the heap first refuses. Given back then, it lets the refused
// request and what the event in hand still needs succeed, so that the runtime error opens
// between events (PutOffAllocationFailure).
constexpr std::size_t kReserveSize = 256 * 1024;
void* reserve = toolkit::RawAllocate(kReserveSize);

void* AllocateOrEnd(std::size_t size) {
  if (void* block = toolkit::RawAllocate(size)) return block;
  const std::uint32_t asked = toolkit::RequestedSize(size);
  if (reserve != nullptr) {
    toolkit::RawRelease(reserve);
    reserve = nullptr;
    if (void* block = toolkit::RawAllocate(size)) {
      toolkit::PutOffAllocationFailure(asked);
      return block;
    }
  }
  toolkit::ReportAllocationFailure(asked);
}

}  // namespace

void* operator new(std::size_t size) {
  return AllocateOrEnd(size);
}
void* operator new[](std::size_t size) {
  return AllocateOrEnd(size);
}
// Who asks for nothrow handles a refusal itself.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return toolkit::RawAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return toolkit::RawAllocate(size);
}
void operator delete(void* block) noexcept {
  toolkit::RawRelease(block);
}
void operator delete[](void* block) noexcept {
  toolkit::RawRelease(block);
}
void operator delete(void* block, std::size_t) noexcept {
  toolkit::RawRelease(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  toolkit::RawRelease(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  toolkit::RawRelease(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  toolkit::RawRelease(block);
}

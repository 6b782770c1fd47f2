/*
 * Replaces the global operator new and delete with malloc and free, and makes one armed request
 * fail. The throwing and nothrow forms, single and array, all reach Allocate, so they share one
 * count. Arming again restarts that count and replaces the earlier choice.
 */
#include "tests/support/refusing_new.h"

#include <cstdlib>
#include <new>

namespace refusing_new {
namespace {

std::uint64_t requests = 0;
std::uint64_t refused = 0;
std::size_t minimum = 0;

}  // namespace

void RefuseRequest(std::uint64_t nth, std::size_t minimumSize) {
  requests = 0;
  refused = nth;
  minimum = minimumSize;
}

std::uint64_t RequestsSinceArmed() {
  return requests;
}

}  // namespace refusing_new

namespace {

void* Allocate(std::size_t size) {
  using namespace refusing_new;
  // A request below the minimum is not counted, since the && stops before the increment. With
  // minimum 16 and refused 2, sizes 8, 16 and 32 throw at 32.
  if (size >= minimum && ++requests == refused) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
  // The nothrow forms report failure as null; an exception leaving a noexcept function would end
  // the program.
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

// Every form that pairs with the delete forms below, so that no block crosses from one heap's
// new to the other's delete (the sanitizer build checks that).
void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}

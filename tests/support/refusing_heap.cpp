/*
 * Counts the requests that reach the armed size and answers the chosen one with null, while the
 * others go to malloc.
 */
#include "tests/support/refusing_heap.h"

#include <cstdlib>

#include "toolkit/raw_allocation.h"

namespace refusing_heap {
namespace {

std::uint64_t requests = 0;
std::uint64_t refused = 0;
std::size_t minimum = 0;
std::size_t refusedSize = 0;

}  // namespace

void RefuseRequest(std::uint64_t nth, std::size_t minimumSize) {
  requests = 0;
  refusedSize = 0;
  refused = nth;
  minimum = minimumSize;
}

std::uint64_t RequestsSinceArmed() {
  return requests;
}

std::size_t RefusedSize() {
  return refusedSize;
}

}  // namespace refusing_heap

namespace toolkit {

void* RawAllocate(std::size_t size) {
  using namespace refusing_heap;
  if (size >= minimum) {
    // The count is at least 1 here, so a refused of 0 matches nothing.
    if (++requests == refused) {
      refusedSize = size;
      return nullptr;
    }
  }
  // malloc(0) may return null, which would look like a refusal.
  return std::malloc(size == 0 ? 1 : size);
}

void RawRelease(void* block) {
  std::free(block);
}

}  // namespace toolkit

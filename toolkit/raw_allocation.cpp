#include "toolkit/raw_allocation.h"

#include <cstdlib>

namespace toolkit {

void* RawAllocate(std::size_t size) {
  // A request of 0 bytes still gets a block of its own, as operator new must give.
  return std::malloc(size == 0 ? 1 : size);
}

void RawRelease(void* block) {
  std::free(block);
}

}  // namespace toolkit

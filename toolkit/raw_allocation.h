// The heap behind the process's operator new (program_new.cpp): the C runtime's in the program
// (raw_allocation.cpp); a test links one of its own that refuses chosen requests.
#pragma once

#include <cstddef>

namespace toolkit {

// Null when refused.
void* RawAllocate(std::size_t size);
void RawRelease(void* block);

}  // namespace toolkit

// Blocks for texts whose length is a host size: lengths the 32-bit heap interface cannot express
// go to the heap's failure handler like any other refused allocation.
#pragma once

#include <cstddef>

void* AllocateSizedBlock(std::size_t size);

// A new block holding the bytes and a terminating zero; never null.
char* NewText(const char* bytes, std::size_t length);

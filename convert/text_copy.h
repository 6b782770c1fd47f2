// New text blocks from AllocateBlock, owned by the caller.
#pragma once

#include <cstddef>
#include <cstdint>

// The bytes and a terminating zero; never null.
char* NewText(const char* bytes, std::size_t length);

// A copy of the text; the absent and the empty text give null.
char* CopyText(const char* text);

// Library surface: the bytes of a byte array as a text, which the program itself never calls.
// A length below 1 gives null.
char* CopyBytesAsText(const void* bytes, std::int32_t length);

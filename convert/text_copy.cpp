/*
 * Copies bytes into new zero-terminated blocks, with NewText doing the work once the two wrappers
 * have answered empty input with null.
 */
#include "convert/text_copy.h"

#include <cstring>

#include "convert/block_heap.h"

char* NewText(const char* bytes, std::size_t length) {
  auto* text = static_cast<char*>(AllocateSizedBlock(length + 1));
  // memcpy needs a valid source even for zero bytes.
  if (length != 0) std::memcpy(text, bytes, length);
  text[length] = 0;
  return text;
}

char* CopyText(const char* text) {
  if (text == nullptr || *text == 0) return nullptr;
  return NewText(text, std::strlen(text));
}

char* CopyBytesAsText(const void* bytes, std::int32_t length) {
  if (length < 1) return nullptr;
  return NewText(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

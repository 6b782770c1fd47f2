// Helpers shared by the conversion tests: texts from the block heap, taken into std::string and
// released at once, so every test also leaves the heap as it found it.
#pragma once

#include <optional>
#include <string>

#include "convert/block_heap.h"
#include "convert/tagged_value.h"

// The text of a returned block, released; nullopt stands for the absent text.
inline std::optional<std::string> Take(char* text) {
  if (text == nullptr) return std::nullopt;
  std::string copy(text);
  ReleaseBlock(text);
  return copy;
}

inline std::optional<std::string> TakeReference(const TaggedValue& result) {
  return Take(static_cast<char*>(const_cast<void*>(GetReference(result))));
}

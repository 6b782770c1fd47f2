// Byte sources for the number scanners. Each Next() gives the next byte, or 0 once the text has
// ended (and again on every later call).
#pragma once

#include <cstdint>

#include "convert/text_to_number.h"

// The text's bytes as they are.
struct RawReader {
  const unsigned char* next;

  explicit RawReader(const char* text)
      : next(reinterpret_cast<const unsigned char*>(text != nullptr ? text : "")) {}

  unsigned char Next() { return *next == 0 ? 0 : *next++; }
};

// The text's bytes as full-width normalisation leaves them, made on the fly so that parsing a text
// needs no copy of it. This is the one statement of the normalisation rule: NormaliseFullWidth
// writes out exactly what this reader gives.
struct FullWidthReader {
  const unsigned char* next;
  unsigned char pendingSecond = 0;  // second byte of a pair that maps to nothing

  explicit FullWidthReader(const char* text)
      : next(reinterpret_cast<const unsigned char*>(text != nullptr ? text : "")) {}

  unsigned char Next() {
    if (pendingSecond != 0) {
      unsigned char second = pendingSecond;
      pendingSecond = 0;
      return second;
    }
    unsigned char first = *next;
    if (first < 0x80) return first == 0 ? 0 : *next++;
    unsigned char second = next[1];
    if (second == 0) return 0;  // a lone first byte at the end is dropped
    next += 2;
    if (std::uint8_t ascii = MapFullWidthPair(first, second); ascii != 0) return ascii;
    pendingSecond = second;
    return first;
  }
};

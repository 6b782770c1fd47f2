// Byte sources for the number scanners. Each Next() gives the next byte, or 0 once the text has
// ended (and again on every later call).
#pragma once

#include <cstdint>

#include "convert/full_width.h"

// Takes the plain digits at next while fewer than `room` are taken, adding each to value; returns
// how many it took. The scanners' fast path for a run of digits: it stops at the first other
// byte, the terminating zero included, and leaves next there.
inline int TakePlainDigits(const unsigned char*& next, std::uint64_t& value, int room) {
  int taken = 0;
  for (; taken < room; ++taken) {
    const unsigned digit = next[taken] - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  next += taken;
  return taken;
}

// The text's bytes as they are.
struct RawReader {
  const unsigned char* next;

  explicit RawReader(const char* text)
      : next(reinterpret_cast<const unsigned char*>(text != nullptr ? text : "")) {}

  unsigned char Next() { return *next == 0 ? 0 : *next++; }

  int TakeDigits(std::uint64_t& value, int room) { return TakePlainDigits(next, value, room); }
};

// The text's bytes as full-width normalisation leaves them, made on the fly so that parsing a text
// needs no copy of it. This is the one statement of the normalisation rule: NormaliseFullWidth
// writes out exactly what this reader gives.
struct FullWidthReader {
  const unsigned char* next;
  bool secondPending = false;  // next is the second byte of a pair that maps to nothing

  explicit FullWidthReader(const char* text)
      : next(reinterpret_cast<const unsigned char*>(text != nullptr ? text : "")) {}

  unsigned char Next() {
    const unsigned char byte = *next;
    // The common case: a plain character (a pending second byte below 0x80 is taken alike).
    if (byte - 1u < 0x7Fu) {
      secondPending = false;
      ++next;
      return byte;
    }
    if (secondPending) {
      secondPending = false;
      return *next++;
    }
    if (byte == 0) return 0;
    const unsigned char second = next[1];
    if (second == 0) return 0;  // a lone first byte at the end is dropped
    if (std::uint8_t ascii = MapFullWidthPair(byte, second); ascii != 0) {
      next += 2;
      return ascii;
    }
    secondPending = true;
    return *next++;
  }

  // Plain digits are bytes below 0x80, which normalisation leaves as they are; a pending second
  // byte is never a digit of the number (the first byte before it already ended the number).
  int TakeDigits(std::uint64_t& value, int room) {
    return secondPending ? 0 : TakePlainDigits(next, value, room);
  }
};

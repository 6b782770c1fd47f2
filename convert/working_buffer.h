// The growable byte buffer that full-width normalisation writes into. Its storage comes from the
// block heap. Whenever it takes or enlarges storage it reserves kReserve bytes beyond the length
// needed; set to a shorter length it keeps its storage unless more than kSlackLimit bytes would
// be left free, and then shrinks to the length plus kReserve.
#pragma once

#include <cstddef>

struct WorkingBuffer {
  char* storage = nullptr;
  std::size_t capacity = 0;
  std::size_t length = 0;
};

inline constexpr std::size_t kWorkingBufferReserve = 128;
inline constexpr std::size_t kWorkingBufferSlackLimit = 256;

// Makes room for at least `needed` bytes in all, keeping the bytes already held.
void ReserveWorkingBuffer(WorkingBuffer& buffer, std::size_t needed);

// Appends one or two bytes (count is 1 or 2), growing the storage first when they do not fit.
inline void AppendToWorkingBuffer(WorkingBuffer& buffer, const char* bytes, std::size_t count) {
  if (buffer.length + count > buffer.capacity) ReserveWorkingBuffer(buffer, buffer.length + count);
  for (std::size_t i = 0; i < count; ++i) buffer.storage[buffer.length++] = bytes[i];
}

// Sets the length, growing or shrinking the storage by the rule above.
void SetWorkingBufferLength(WorkingBuffer& buffer, std::size_t length);

// Hands the storage to the caller (null when the buffer never took any) and leaves it empty.
char* TakeWorkingBufferStorage(WorkingBuffer& buffer);

void ReleaseWorkingBuffer(WorkingBuffer& buffer);

/*
 * Moves a byte buffer between heap blocks as its length changes, with growing and shrinking
 * sharing one copy step.
 */
#include "convert/working_buffer.h"

#include <algorithm>
#include <cstring>

#include "convert/block_heap.h"

namespace {

void MoveToNewStorage(WorkingBuffer& buffer, std::size_t capacity) {
  char* storage = static_cast<char*>(AllocateSizedBlock(capacity));
  if (buffer.length != 0) std::memcpy(storage, buffer.storage, buffer.length);
  // The old block goes only after its bytes are copied out.
  ReleaseBlock(buffer.storage);
  buffer.storage = storage;
  buffer.capacity = capacity;
}

}  // namespace

void ReserveWorkingBuffer(WorkingBuffer& buffer, std::size_t needed) {
  if (needed > buffer.capacity) MoveToNewStorage(buffer, needed + kWorkingBufferReserve);
}

void SetWorkingBufferLength(WorkingBuffer& buffer, std::size_t length) {
  if (length > buffer.capacity) {
    ReserveWorkingBuffer(buffer, length);
  } else if (buffer.capacity - length > kWorkingBufferSlackLimit) {
    // The move copies buffer.length bytes, so the length is cut first: going from 1000 to 100
    // allocates 228 bytes, which 1000 would overrun.
    buffer.length = std::min(buffer.length, length);
    MoveToNewStorage(buffer, length + kWorkingBufferReserve);
  }
  buffer.length = length;
}

char* TakeWorkingBufferStorage(WorkingBuffer& buffer) {
  char* storage = buffer.storage;
  // Resetting the fields stops the buffer from releasing storage it has handed over.
  buffer = WorkingBuffer{};
  return storage;
}

void ReleaseWorkingBuffer(WorkingBuffer& buffer) {
  ReleaseBlock(TakeWorkingBufferStorage(buffer));
}

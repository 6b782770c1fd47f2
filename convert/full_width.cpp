#include "convert/full_width.h"

#include <cstring>

#include "convert/text_readers.h"
#include "convert/working_buffer.h"

std::uint8_t MapFullWidthPair(std::uint8_t first, std::uint8_t second) {
  if (first == 0xA1) {
    switch (second) {
      case 0xA1:  // 　 ideographic space
        return 0x20;
      case 0xAB:  // ～ full-width tilde
        return 0x7E;
      case 0xEE:  // ☆
      case 0xEF:  // ★
        return 0x2A;
      default:
        return 0;
    }
  }
  // The whole row of full-width forms, ！ (0xA3 0xA1) to ￣ (0xA3 0xFE), ￥ included.
  if (first == 0xA3 && second >= 0xA1 && second <= 0xFE) return second - 0x80;
  return 0;
}

char* NormaliseFullWidth(const char* text) {
  if (text == nullptr) return nullptr;
  // Normalising never lengthens a text, so one reservation holds the whole result.
  WorkingBuffer buffer;
  const std::size_t sourceLength = std::strlen(text);
  ReserveWorkingBuffer(buffer, sourceLength + 1);
  FullWidthReader reader(text);
  for (unsigned char byte = reader.Next(); byte != 0; byte = reader.Next()) {
    const char stored = static_cast<char>(byte);
    AppendToWorkingBuffer(buffer, &stored, 1);
  }
  const char terminator = 0;
  AppendToWorkingBuffer(buffer, &terminator, 1);
  SetWorkingBufferLength(buffer, buffer.length);
  return TakeWorkingBufferStorage(buffer);
}

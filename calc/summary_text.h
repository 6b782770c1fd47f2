// A summary composed in place, in a buffer on the caller's stack: a keystroke joins its summary
// without a single heap block. The capacity holds the longest summary of any plan (each summary
// checks its own bound at compile time); appending past it would cut the text, never overrun.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

inline constexpr std::size_t kSummaryCapacity = 384;

struct SummaryText {
  char text[kSummaryCapacity];
  std::size_t length = 0;
};

// The length of a fixed text, for the summaries' bounds.
constexpr std::size_t LengthOf(std::string_view text) {
  return text.size();
}

// The text stays zero-terminated after every piece. Inline, so that a fixed text is copied by a
// copy of its known size.
inline void AppendText(SummaryText& summary, std::string_view piece) {
  const std::size_t room = kSummaryCapacity - 1 - summary.length;
  char* end = summary.text + summary.length;
  if (piece.size() <= room) [[likely]] {
    std::memcpy(end, piece.data(), piece.size());
    summary.length += piece.size();
  } else {
    std::memcpy(end, piece.data(), room);
    summary.length += room;
  }
  summary.text[summary.length] = '\0';
}

// Appends what `write(out)` writes at out: at most `capacity` bytes with its terminating zero,
// returning the length. It writes in place when the room allows, as it always does in a summary.
template <std::size_t capacity, class Writer>
inline void AppendWritten(SummaryText& summary, Writer write) {
  static_assert(capacity < kSummaryCapacity);
  if (kSummaryCapacity - summary.length >= capacity) [[likely]] {
    summary.length += static_cast<std::size_t>(write(summary.text + summary.length));
    return;
  }
  char piece[capacity];
  AppendText(summary, {piece, static_cast<std::size_t>(write(piece))});
}

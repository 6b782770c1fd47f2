// A summary being joined from pieces in one block of the window's text heap. The block always
// holds a zero-terminated text; it grows by taking a larger block and releasing the old one.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

struct SummaryText {
  char* block;
  std::size_t length;
  std::size_t capacity;
};

SummaryText StartSummary();
// An absent text counts as the empty text.
inline std::string_view TextView(const char* text) {
  return text != nullptr ? std::string_view(text) : std::string_view();
}

// Moves the text into a block of at least the needed size.
void GrowSummary(SummaryText& summary, std::size_t needed);

// Inline: a summary is joined from a dozen pieces on every keystroke.
inline void AppendText(SummaryText& summary, std::string_view piece) {
  if (piece.empty()) return;
  const std::size_t needed = summary.length + piece.size() + 1;
  if (needed > summary.capacity) GrowSummary(summary, needed);
  std::memcpy(summary.block + summary.length, piece.data(), piece.size());
  summary.length += piece.size();
  summary.block[summary.length] = '\0';
}
// Appends a text a conversion returned and releases it.
void AppendConverted(SummaryText& summary, char* converted);

// A money figure: two decimals and thousands separators.
char* FormatMoney(double amount);

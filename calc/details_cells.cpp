/*
 * Appends numbers, money and separators to the end of the caller's string, so a line is built by
 * calls in reading order and closed with EndLine.
 */
#include "calc/details_cells.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "calc/details_texts.h"
#include "calc/money_text.h"

void AppendInteger(std::string& text, std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters; to_chars adds no terminating
  // zero.
  char digits[24];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, written.ptr);
}

void AppendPercentFigure(std::string& text, std::int64_t hundredths) {
  AppendMoney(text, hundredths, false);
}

void AppendPercent(std::string& text, std::int64_t hundredths) {
  AppendPercentFigure(text, hundredths);
  text += kPercent;
}

void AppendMoneyCell(std::string& text, std::int64_t cents) {
  text += kTab;
  AppendMoney(text, cents, true);
}

void EndLine(std::string& text) {
  text += kLineEnd;
}

// The summaries the labels should show, joined from the texts of their figures, and a text kept
// in a constant, so that the scenario tables and the plan tests build them the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/cp936_literal.h"

// A text built at compile time and kept for a table of steps.
struct ExpectedText {
  static constexpr std::size_t kCapacity = 256;
  char bytes[kCapacity] = {};
  std::size_t length = 0;
  constexpr operator std::string_view() const { return {bytes, length}; }
};

constexpr ExpectedText Kept(const std::string& text) {
  if (text.size() > ExpectedText::kCapacity) throw std::length_error("Kept: text too long");
  ExpectedText kept;
  for (const char c : text) kept.bytes[kept.length++] = c;
  return kept;
}

// Six lines, each ended by CR LF; the captions are written out here rather than taken from the
// program, so that a wrong byte in either place shows.
constexpr std::string RepaymentSummary(std::string_view principal, std::string_view monthlyFee,
                                       std::string_view monthlyTotal, std::string_view term,
                                       std::string_view totalFee, std::string_view totalRepayment) {
  std::string text = Cp936("每月还欠款:");
  text.append(principal).append("\r\n");
  text.append(Cp936("每月手续费:")).append(monthlyFee).append("\r\n");
  text.append(Cp936("每月总共:")).append(monthlyTotal).append("\r\n");
  text.append(Cp936("————————")).append("\r\n");
  text.append(term).append(Cp936("期总手续费:")).append(totalFee).append("\r\n");
  text.append(term).append(Cp936("期总还款金额:")).append(totalRepayment).append("\r\n");
  return text;
}

// Two lines with full-width colons, the second without a line end.
constexpr std::string RemainingSummary(std::string_view count, std::string_view total) {
  std::string text = Cp936("剩余分期：");
  text.append(count).append("\r\n").append(Cp936("剩余还款总额：")).append(total);
  return text;
}

// Full-width CP936 forms (１２３．５, －３, the ideographic space) as the ASCII bytes they stand
// for. The number parsers apply the rule on the fly (FullWidthReader in text_readers.h), so
// NormaliseFullWidth is never needed to parse a text.
#pragma once

#include <cstdint>

// Maps one two-byte CP936 character to the ASCII byte it stands for, or 0.
std::uint8_t MapFullWidthPair(std::uint8_t first, std::uint8_t second);

// Library surface, which the program itself never calls: a new block (from AllocateBlock, grown
// through the working buffer of working_buffer.h) holding the text with full-width forms made
// ASCII; the absent text gives null, the empty text an allocated empty text.
char* NormaliseFullWidth(const char* text);

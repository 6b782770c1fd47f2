// The decimal digits of an integer as a text, with a leading "-" when negative: for messages
// and names, never locale-dependent.
#pragma once

#include <cstdint>
#include <string>

std::string DecimalText(std::int64_t value);

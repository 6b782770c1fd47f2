// Expected texts written as readable UTF-8 in the test source and compared as the CP936 bytes the
// program shows: Cp936("请输入透支金额") is "\xC7\xEB\xCA\xE4...".
#pragma once

#include <string>
#include <string_view>

// ASCII passes through unchanged; every other character comes from tests/support/cp936_table.h.
// Throws std::invalid_argument for a character the table lacks or for bytes that are not UTF-8.
std::string Cp936(std::string_view utf8);

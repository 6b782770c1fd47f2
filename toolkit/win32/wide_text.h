// Texts as they cross into Windows and back. The program holds its texts as CP936 bytes; the
// backend hands Windows UTF-16 through the wide-character calls, so what the user sees does not
// depend on the system's ANSI code page (1252 on a Western Windows, 950, or 65001 with the UTF-8
// option). Code page 936's table is on every Windows, whatever the system's code page is.
//
// Both allocate through the text heap's failure path: a refusal is the runtime error.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::win32 {

// The CP936 text as UTF-16 (MultiByteToWideChar with code page 936); a byte that begins no
// character becomes what Windows makes of it.
std::wstring ToWide(std::string_view cp936);

// The UTF-16 text in CP936 as Windows' own conversion gives it (WideCharToMultiByte with code
// page 936): a character with no CP936 form becomes "?", as GetWindowTextA on a Chinese system
// gives it.
std::string FromWide(std::wstring_view wide);

// Whether the character (one UTF-16 unit, or a surrogate pair) has a form of its own in CP936.
// Windows' best fit, which would turn a superscript two into a 2, is no form of its own.
bool HasCp936Form(std::wstring_view character);

}  // namespace toolkit::win32

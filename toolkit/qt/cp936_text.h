// The edge between the toolkit's CP936 bytes and Qt's UTF-16, through glibc's iconv. A character
// with no CP936 form becomes "?", as the ANSI interfaces of the other platform write it; a byte
// sequence that is no CP936 character is read as "?" too. Both directions take time linear in
// the length of the text and allocate only the result; a refused allocation is the runtime error
// with its size.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace toolkit::qt {

std::string ToCp936(QStringView text);
QString FromCp936(std::string_view bytes);

// Opens iconv's conversion between two of its charset names for both of the above. Without it
// no caption could be shown, so the process stops with a message that names the conversion.
void* OpenConversion(const char* to, const char* from);

}  // namespace toolkit::qt

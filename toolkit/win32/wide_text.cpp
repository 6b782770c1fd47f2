/*
 * Converts texts between CP936 and UTF-16 by asking Windows first for the length and then for the
 * characters, and tests whether a character exists in CP936. An empty text, or one whose length
 * Windows cannot give, comes back empty.
 */
#include "toolkit/win32/wide_text.h"

#include "toolkit/memory_service.h"
#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {
namespace {

constexpr UINT kCodePage = 936;

}  // namespace

std::wstring ToWide(std::string_view cp936) {
  if (cp936.empty()) return {};
  const auto length = static_cast<int>(cp936.size());
  const int units = MultiByteToWideChar(kCodePage, 0, cp936.data(), length, nullptr, 0);
  if (units <= 0) return {};
  const auto size = static_cast<std::size_t>(units);
  auto wide = AllocateOrReport(size * sizeof(wchar_t), [&] { return std::wstring(size, L'\0'); });
  MultiByteToWideChar(kCodePage, 0, cp936.data(), length, wide.data(), units);
  return wide;
}

std::string FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const auto length = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(kCodePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  const auto size = static_cast<std::size_t>(bytes);
  // The extra byte is for the terminator, which std::string keeps beyond its size.
  auto cp936 = AllocateOrReport(size + 1, [&] { return std::string(size, '\0'); });
  WideCharToMultiByte(kCodePage, 0, wide.data(), length, cp936.data(), bytes, nullptr, nullptr);
  return cp936;
}

bool HasCp936Form(std::wstring_view character) {
  char bytes[8] = {};
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, character.data(),
                                         static_cast<int>(character.size()), bytes, sizeof bytes,
                                         nullptr, &usedDefault);
  // The flag is set when Windows had to put in its default character. An empty view converts to
  // length 0 and so gives false.
  return length > 0 && !usedDefault;
}

}  // namespace toolkit::win32

/*
 * Gives a font an installed Chinese face when neither the system nor the font itself would supply
 * the characters. PreferChineseFace asks the cheapest question first: the system code page, then a
 * glyph lookup with the font, and only then the search through the installed families, whose
 * result is kept for later calls.
 */
#include "toolkit/win32/chinese_face.h"

#include <string>
#include <vector>

namespace toolkit::win32 {
namespace {

constexpr UINT kChineseCodePage = 936;
constexpr wchar_t kSample[] = L"\u671F";  // 期, in every window's texts

int CALLBACK NoteFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM families) {
  // "@" marks a family's vertical form, for text written top to bottom.
  if (font->lfFaceName[0] != L'@')
    reinterpret_cast<std::vector<std::wstring>*>(families)->emplace_back(font->lfFaceName);
  return 1;
}

std::wstring FindChineseFace() {
  std::vector<std::wstring> families;
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return {};
  LOGFONTW chinese{};
  chinese.lfCharSet = GB2312_CHARSET;
  EnumFontFamiliesExW(screen, &chinese, NoteFamily, reinterpret_cast<LPARAM>(&families), 0);
  ReleaseDC(nullptr, screen);
  // The preferred names are the outer loop, so their order decides and not the order in which
  // Windows lists the families.
  for (const wchar_t* preferred : {L"Microsoft YaHei UI", L"Microsoft YaHei", L"SimSun"}) {
    for (const std::wstring& family : families) {
      if (family == preferred) return family;
    }
  }
  return families.empty() ? std::wstring() : families.front();
}

// Found once: the installed fonts do not change while the program runs.
const std::wstring& ChineseFace() {
  static const std::wstring face = FindChineseFace();
  return face;
}

bool HasChineseCharacters(const LOGFONTW& font) {
  HFONT created = CreateFontIndirectW(&font);
  HDC screen = GetDC(nullptr);
  if (created == nullptr || screen == nullptr) {
    if (created != nullptr) DeleteObject(created);
    // Without the font or a screen context nothing can be tested; true makes PreferChineseFace
    // keep the font as given.
    return true;
  }
  HGDIOBJ previous = SelectObject(screen, created);
  WORD glyph = 0xFFFF;
  const DWORD found = GetGlyphIndicesW(screen, kSample, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  DeleteObject(created);
  return found != GDI_ERROR && glyph != 0xFFFF;
}

}  // namespace

bool PreferChineseFace(LOGFONTW& font) {
  if (GetACP() == kChineseCodePage || HasChineseCharacters(font)) return false;
  const std::wstring& face = ChineseFace();
  // lfFaceName has room for LF_FACESIZE (32) units including the ending zero, so a name of 31 is
  // the longest that fits.
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  face.copy(font.lfFaceName, face.size());
  font.lfFaceName[face.size()] = 0;
  font.lfCharSet = GB2312_CHARSET;
  return true;
}

}  // namespace toolkit::win32

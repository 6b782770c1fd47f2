#include "toolkit/win32/control_styles.h"

#include <string>

#include "toolkit/win32/chinese_face.h"
#include "toolkit/win32/dpi_scaling.h"
#include "toolkit/win32/table_and_chart.h"
#include "toolkit/win32/wide_text.h"

namespace toolkit::win32 {
namespace {

constexpr DWORD kVisibleChild = WS_CHILD | WS_VISIBLE;

ChildStyle EditStyle(const ControlDescription& control) {
  return {L"EDIT", kVisibleChild | ES_LEFT | ES_AUTOHSCROLL,
          control.sunkenEdge ? DWORD{WS_EX_CLIENTEDGE} : 0};
}

ChildStyle RadioStyle(const ControlDescription& control) {
  DWORD style = kVisibleChild | BS_AUTORADIOBUTTON | BS_LEFT | BS_VCENTER;
  if (control.wordWrap) style |= BS_MULTILINE;
  return {L"BUTTON", style, control.sunkenEdge ? DWORD{WS_EX_CLIENTEDGE} : 0};
}

// Read-only and scrolled both ways; lines are never wrapped, so the columns stay whole.
ChildStyle TextViewStyle() {
  return {L"EDIT",
          kVisibleChild | ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
              WS_VSCROLL | WS_HSCROLL,
          DWORD{WS_EX_CLIENTEDGE}};
}

// Report view, the rows selectable (several at once), the selection shown while elsewhere;
// headers that do not sort, as the rows have their own order.
ChildStyle TableStyle() {
  return {WC_LISTVIEWW, kVisibleChild | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
          DWORD{WS_EX_CLIENTEDGE}};
}

ChildStyle ChartStyle() {
  return {ChartClassName(), kVisibleChild, 0};
}

ChildStyle ButtonStyle() {
  return {L"BUTTON", kVisibleChild | BS_PUSHBUTTON, 0};
}

ChildStyle LabelStyle(const ControlDescription& control) {
  // SS_LEFT breaks lines at words and at CR LF; SS_CENTERIMAGE turns a text label into one line
  // centred vertically.
  DWORD style = kVisibleChild | SS_LEFT | SS_NOPREFIX;
  if (!control.wordWrap) style |= SS_CENTERIMAGE;
  return {L"STATIC", style, control.sunkenEdge ? DWORD{WS_EX_CLIENTEDGE} : 0};
}

// The font the description asks for, at the DPI.
LOGFONTW RequestedFont(const FontRequest& font, int dpi) {
  LOGFONTW logical{};
  // A negative height asks for the character height rather than the cell height.
  logical.lfHeight = -Scaled(font.height, dpi);
  logical.lfWeight = font.weight;
  logical.lfCharSet = static_cast<BYTE>(font.charset);
  logical.lfOutPrecision = static_cast<BYTE>(font.outputPrecision);
  logical.lfClipPrecision = static_cast<BYTE>(font.clipPrecision);
  logical.lfQuality = static_cast<BYTE>(font.quality);
  logical.lfPitchAndFamily = static_cast<BYTE>(font.pitchAndFamily);
  const std::wstring face = ToWide(font.face);
  face.copy(logical.lfFaceName, LF_FACESIZE - 1);
  return logical;
}

// The stock default GUI font as it would be made for the DPI; null when the stock font itself
// is the one.
HFONT CreateDefaultFont(int dpi) {
  LOGFONTW logical{};
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logical, &logical) !=
      static_cast<int>(sizeof logical))
    return nullptr;
  const int systemDpi = SystemDpi();
  logical.lfHeight = MulDiv(logical.lfHeight, dpi, systemDpi);
  if (!PreferChineseFace(logical) && dpi == systemDpi) return nullptr;
  return CreateFontIndirectW(&logical);
}

}  // namespace

ChildStyle StyleOf(const ControlDescription& control, bool startsGroup) {
  ChildStyle style{};
  switch (control.kind) {
    case ControlKind::kEditBox:
      style = EditStyle(control);
      break;
    case ControlKind::kRadioBox:
      style = RadioStyle(control);
      break;
    case ControlKind::kLabel:
      style = LabelStyle(control);
      break;
    case ControlKind::kTextView:
      style = TextViewStyle();
      break;
    case ControlKind::kButton:
      style = ButtonStyle();
      break;
    case ControlKind::kTable:
      style = TableStyle();
      break;
    case ControlKind::kChart:
      style = ChartStyle();
      break;
  }
  if (startsGroup) style.style |= WS_GROUP;
  // Only marks the stops; the toolkit moves the focus itself.
  if (control.inKeyboardOrder) style.style |= WS_TABSTOP;
  return style;
}

HFONT CreateControlFont(const FontRequest& font, int dpi) {
  if (font.face == nullptr) return CreateDefaultFont(dpi);
  LOGFONTW logical = RequestedFont(font, dpi);
  PreferChineseFace(logical);
  return CreateFontIndirectW(&logical);
}

}  // namespace toolkit::win32

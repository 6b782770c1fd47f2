#include "toolkit/win32/control_styles.h"

#include "toolkit/win32/dpi_scaling.h"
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

// The stock default GUI font as it would be made for another DPI.
HFONT CreateDefaultFont(int dpi) {
  const int systemDpi = SystemDpi();
  if (dpi == systemDpi) return nullptr;
  LOGFONTW logical{};
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logical, &logical) !=
      static_cast<int>(sizeof logical))
    return nullptr;
  logical.lfHeight = MulDiv(logical.lfHeight, dpi, systemDpi);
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
  }
  if (startsGroup) style.style |= WS_GROUP;
  // Only marks the stops; the toolkit moves the focus itself.
  if (control.inKeyboardOrder) style.style |= WS_TABSTOP;
  return style;
}

HFONT CreateControlFont(const FontRequest& font, int dpi) {
  if (font.face == nullptr) return CreateDefaultFont(dpi);
  // A negative height asks for the character height rather than the cell height.
  return CreateFontW(-Scaled(font.height, dpi), 0, 0, 0, font.weight, FALSE, FALSE, FALSE,
                     static_cast<DWORD>(font.charset), static_cast<DWORD>(font.outputPrecision),
                     static_cast<DWORD>(font.clipPrecision), static_cast<DWORD>(font.quality),
                     static_cast<DWORD>(font.pitchAndFamily), ToWide(font.face).c_str());
}

}  // namespace toolkit::win32

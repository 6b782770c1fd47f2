/*
 * Sets up, fills and custom-draws tables in ListView controls, and paints bar charts of two parts
 * per bar with GDI. A table takes its columns from SetUpListView before FillListView gives it
 * rows; its bold and tinted rows appear later, as DrawListViewItem answers the control's drawing
 * stages. PaintChart measures the texts, has LayOutChart turn the measurements into rectangles and
 * draws into those. Content and fonts come in with each call and are not kept here, so the row
 * numbers in a TableContent fit only the list that was filled from it.
 */
#include "toolkit/win32/table_and_chart.h"

#include <algorithm>
#include <string>

#include "toolkit/colours.h"
#include "toolkit/win32/dpi_scaling.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/window_class.h"

namespace toolkit::win32 {
namespace {

constexpr wchar_t kChartClass[] = L"InstalmentCalculatorChart";

constexpr COLORREF ToColorRef(Colour colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

// Right and bottom lie one past the last pixel, as GDI expects: left 10 and width 5 give right 15,
// which covers pixels 10 to 14.
RECT ToRect(const Rect& rect) {
  return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

// Measures in whichever font is selected at the time, so the caller selects it first. A failed
// call leaves the width at zero.
int TextWidth(HDC dc, const std::string& cp936) {
  const std::wstring wide = ToWide(cp936);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

// DT_NOPREFIX draws an ampersand as itself instead of underlining the next letter; DT_NOCLIP lets
// a text wider than its rectangle run on rather than be cut.
void DrawLine(HDC dc, const Rect& rect, const std::string& cp936) {
  std::wstring wide = ToWide(cp936);
  RECT area = ToRect(rect);
  DrawTextW(dc, wide.data(), static_cast<int>(wide.size()), &area,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

// In the font selected into the device context; the labels and figures in bold, as the marked
// bar's are drawn.
ChartMetrics Measured(HDC dc, const ChartContent& content, HFONT bold) {
  TEXTMETRICW text{};
  // Read before the bold font is selected, so the line height and the average character width are
  // the regular font's.
  GetTextMetricsW(dc, &text);
  ChartMetrics metrics{static_cast<int>(text.tmHeight), 0, 0, {0, 0}};
  for (std::size_t part = 0; part < 2 && !content.bars.empty(); ++part)
    metrics.legendWidths[part] = TextWidth(dc, content.bars.front().parts[part].name);
  // Null here means that nothing was selected and nothing needs putting back.
  const HGDIOBJ regular = bold != nullptr ? SelectObject(dc, bold) : nullptr;
  for (const ChartBar& bar : content.bars) {
    metrics.labelWidth = std::max(metrics.labelWidth, TextWidth(dc, bar.label));
    metrics.figuresWidth = std::max(metrics.figuresWidth, TextWidth(dc, bar.figures));
  }
  if (regular != nullptr) SelectObject(dc, regular);
  // One average character of room keeps the widest label off what follows it.
  metrics.labelWidth += static_cast<int>(text.tmAveCharWidth);
  return metrics;
}

void Fill(HDC dc, const Rect& rect, COLORREF colour) {
  // A part with no extent is skipped before a brush is made for it.
  if (rect.width <= 0 || rect.height <= 0) return;
  HBRUSH brush = CreateSolidBrush(colour);
  const RECT area = ToRect(rect);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

}  // namespace

const wchar_t* ChartClassName() {
  // The static tries the registration once per run. DefWindowProcW draws no chart, so WM_PAINT has
  // to be taken before it and passed to PaintChart.
  static const bool registered = RegisterChildClass(kChartClass, DefWindowProcW);
  // STATIC is a class Windows itself provides, so a window can still be created when the
  // registration failed.
  return registered ? kChartClass : L"STATIC";
}

void SetUpListView(HWND list, const ControlDescription& control, int dpi) {
  // The first argument is a mask: only these two styles change, and other extended styles stay as
  // they are.
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER,
               LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  for (std::size_t i = 0; i < control.columns.size(); ++i) {
    const TableColumn& column = control.columns[i];
    std::wstring header = ToWide(column.header == nullptr ? "" : column.header);
    LVCOLUMNW described{};
    described.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    // The ListView keeps its first column left-aligned whatever it is told.
    described.fmt = column.figure ? LVCFMT_RIGHT : LVCFMT_LEFT;
    described.cx = Scaled(column.width, dpi);
    described.pszText = header.data();
    described.iSubItem = static_cast<int>(i);
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&described));
  }
}

// Sets the widths from the description again, so a width the user has dragged is lost.
void ScaleListViewColumns(HWND list, const ControlDescription& control, int dpi) {
  for (std::size_t i = 0; i < control.columns.size(); ++i)
    SendMessageW(list, LVM_SETCOLUMNWIDTH, i, Scaled(control.columns[i].width, dpi));
}

void FillListView(HWND list, const TableContent& content) {
  // With redrawing off, the list does not repaint for each cell. Deleting the items also drops the
  // user's selection.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t row = 0; row < content.rows.size(); ++row) {
    const std::vector<std::string>& cells = content.rows[row];
    // The first cell creates the item and the others fill it in, so a row needs at least one cell;
    // without it the later rows would sit at lower indexes than in the content.
    for (std::size_t column = 0; column < cells.size(); ++column) {
      std::wstring text = ToWide(cells[column]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(row);
      item.iSubItem = static_cast<int>(column);
      item.pszText = text.data();
      // An insertion takes its row from iItem and wants zero as the first argument, while setting
      // a text takes the row there. A row of three cells sends one insertion and two texts.
      SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, column == 0 ? 0 : row,
                   reinterpret_cast<LPARAM>(&item));
    }
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  // Turning redrawing on again does not repaint what changed meanwhile.
  InvalidateRect(list, nullptr, TRUE);
}

std::vector<int> SelectedListViewRows(HWND list) {
  std::vector<int> rows;
  // The search starts after the row given, so -1 includes row 0. With rows 1 and 4 selected it
  // goes -1, 1, 4, -1 and returns 1 and 4, in ascending order.
  LRESULT row = -1;
  while ((row = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED)) != -1)
    rows.push_back(static_cast<int>(row));
  return rows;
}

// A line along the top of the row, as under a column of sums on paper.
void DrawLineAbove(const NMLVCUSTOMDRAW& draw) {
  RECT bounds{};
  // The message reads the wanted kind of rectangle from left, then overwrites it with the result.
  bounds.left = LVIR_BOUNDS;
  if (SendMessageW(draw.nmcd.hdr.hwndFrom, LVM_GETITEMRECT, draw.nmcd.dwItemSpec,
                   reinterpret_cast<LPARAM>(&bounds)) == 0)
    return;
  const HGDIOBJ pen = SelectObject(draw.nmcd.hdc, GetStockObject(DC_PEN));
  SetDCPenColor(draw.nmcd.hdc, GetSysColor(COLOR_WINDOWTEXT));
  MoveToEx(draw.nmcd.hdc, bounds.left, bounds.top, nullptr);
  LineTo(draw.nmcd.hdc, bounds.right, bounds.top);
  SelectObject(draw.nmcd.hdc, pen);
}

// The control asks stage by stage, and each answer decides whether the next stage is sent. For a
// set-apart row 5 the answers are item drawing for the list, then the bold font and a notice after
// painting for the row, then the line.
LRESULT DrawListViewItem(NMLVCUSTOMDRAW& draw, const TableContent& content, HFONT bold) {
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  const auto row = static_cast<int>(draw.nmcd.dwItemSpec);
  if (draw.nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT) {
    // Drawn after the row, whose own painting would otherwise cover the line.
    if (row == content.setApartRow) DrawLineAbove(draw);
    return CDRF_DODEFAULT;
  }
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  if (row != content.setApartRow && row != content.markedRow) return CDRF_DODEFAULT;
  if (row == content.markedRow) draw.clrTextBk = ToColorRef(kMarkedGround);
  const LRESULT lineAfter = row == content.setApartRow ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
  if (bold == nullptr) return lineAfter;
  SelectObject(draw.nmcd.hdc, bold);
  // CDRF_NEWFONT tells the control that the font in its device context has changed.
  return CDRF_NEWFONT | lineAfter;
}

void SetChartName(HWND chart, const ChartContent& content) {
  SetWindowTextW(chart, ToWide(ChartAccessibleName(content)).c_str());
  InvalidateRect(chart, nullptr, TRUE);
}

void PaintChart(HWND chart, const ChartContent& content, HFONT font, HFONT bold) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(chart, &paint);
  RECT client{};
  GetClientRect(chart, &client);
  // Filled even when there are no bars, so that an earlier chart is wiped.
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  if (!content.bars.empty()) {
    // Selected before Measured runs, which takes this as the regular font.
    const HGDIOBJ old = SelectObject(dc, font);
    const ChartGeometry geometry =
        LayOutChart(content, client.right, client.bottom, Measured(dc, content, bold));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    for (std::size_t part = 0; part < 2; ++part) {
      Fill(dc, geometry.swatches[part], ToColorRef(kPartColours[part]));
      DrawLine(dc, geometry.legendTexts[part], content.bars.front().parts[part].name);
    }
    for (std::size_t i = 0; i < geometry.bars.size(); ++i) {
      const BarGeometry& bar = geometry.bars[i];
      const bool marked = static_cast<int>(i) == content.markedBar;
      // The ground goes down first, since the texts and parts are drawn over it.
      if (marked) Fill(dc, bar.row, ToColorRef(kMarkedGround));
      // Chosen anew for each bar, so the one after the marked bar returns to the regular font.
      SelectObject(dc, marked && bold != nullptr ? bold : font);
      DrawLine(dc, bar.label, content.bars[i].label);
      for (std::size_t part = 0; part < 2; ++part)
        Fill(dc, bar.parts[part], ToColorRef(kPartColours[part]));
      DrawLine(dc, bar.figures, content.bars[i].figures);
    }
    SelectObject(dc, old);
  }
  EndPaint(chart, &paint);
}

}  // namespace toolkit::win32

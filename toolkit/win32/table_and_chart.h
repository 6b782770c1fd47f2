// Tables as ListView controls in report view and charts as child windows painted with GDI. The
// ListView's items are what assistive technology reads, its header the columns' names; the
// chart's window text is the name a screen reader reads (ChartAccessibleName).
#pragma once

#include <vector>

#include "toolkit/chart_content.h"
#include "toolkit/table_content.h"
#include "toolkit/win32/windows_api.h"
#include "toolkit/window_description.h"

namespace toolkit::win32 {

// The window class of the charts, registered on first use.
const wchar_t* ChartClassName();

// Full-row selection and the description's columns, at the window's DPI.
void SetUpListView(HWND list, const ControlDescription& control, int dpi);
void ScaleListViewColumns(HWND list, const ControlDescription& control, int dpi);
void FillListView(HWND list, const TableContent& content);
std::vector<int> SelectedListViewRows(HWND list);
// NM_CUSTOMDRAW: the set-apart and the marked rows in the bold font, the marked one on a tint.
LRESULT DrawListViewItem(NMLVCUSTOMDRAW& draw, const TableContent& content, HFONT bold);

void SetChartName(HWND chart, const ChartContent& content);
// WM_PAINT of a chart, in its font.
void PaintChart(HWND chart, const ChartContent& content, HFONT font, HFONT bold);

}  // namespace toolkit::win32

// The operations the application calls on the controls of the loaded windows, and the clipboard.
#pragma once

#include <cstdint>

#include "toolkit/chart_content.h"
#include "toolkit/table_content.h"
#include "toolkit/window_description.h"

namespace toolkit {

// A text handed out is a block from AllocateMemory owned by the caller, null for the empty text;
// a text handed in is copied, null counting as empty.
char* ReadControlText(ControlRef control);
std::int32_t IsControlChecked(ControlRef control);
void SetControlText(ControlRef control, const char* text);
// A disabled control takes neither the focus nor clicks, and leaves the keyboard order.
void SetControlEnabled(ControlRef control, bool enabled);

// A hidden control is not drawn, takes neither the focus nor clicks, and leaves the keyboard
// order.
void SetControlVisible(ControlRef control, bool visible);
// Tables only: the rows shown from now on, which Ctrl+C in the table copies from.
void SetTableContent(ControlRef control, TableContent content);
// Charts only.
void SetChartContent(ControlRef control, const ChartContent& content);

// Puts a CP936 text on the clipboard as Unicode text.
void CopyTextToClipboard(const char* text);

}  // namespace toolkit

// The main window's event bindings: typing in the amount box and clicking a term recompute the
// plan and both summaries, typing in the repaid-count box redoes the remaining summary, and the
// window's created event runs a routine that does nothing. Each of them also rebuilds the details
// text. The context menu opens the details or copies the summaries; Ctrl+D opens the details.
#pragma once

#include <span>

#include "toolkit/window_description.h"

std::span<const toolkit::Binding> MainWindowBindings();
std::span<const toolkit::MenuItem> MainWindowMenu();
std::span<const toolkit::Shortcut> MainWindowShortcuts();

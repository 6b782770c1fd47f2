// The program's windows, numbered as in the table handed to the toolkit, and their controls as
// the toolkit names them.
#pragma once

#include <span>

#include "toolkit/window_description.h"
#include "ui/details_window.h"
#include "ui/main_window_controls.h"

enum ProgramWindow : int { kMainWindow, kDetailsWindow };

std::span<const toolkit::WindowDescription* const> ProgramWindows();

// Each window's controls are named by an enum of their own; a new window adds its overload.
constexpr toolkit::ControlRef ControlRefOf(MainWindowControl control) {
  return {kMainWindow, static_cast<int>(control)};
}

constexpr toolkit::ControlRef ControlRefOf(DetailsControl control) {
  return {kDetailsWindow, static_cast<int>(control)};
}

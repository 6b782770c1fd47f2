/*
 * Builds the window table on the first call; ControlRefOf's window numbers are positions in it.
 */
#include "ui/program_windows.h"

#include "ui/details_window.h"
#include "ui/main_window.h"

std::span<const toolkit::WindowDescription* const> ProgramWindows() {
  // In the order of ProgramWindow.
  static const toolkit::WindowDescription* const windows[] = {&MainWindow(), &DetailsWindow()};
  return windows;
}

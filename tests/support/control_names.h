// The main window's control names, in the order of the MainWindowControl enum: the one list the
// tests hold, checked against the window's description and used to name controls in failures.
#pragma once

#include <cstddef>
#include <iterator>

#include "ui/main_window_controls.h"

inline constexpr const char* kControlNames[] = {"编辑框1", "标签1", "单选框1", "单选框2", "单选框3",
                                                "标签2",   "标签3", "编辑框2", "标签4",   "标签5"};

inline const char* ControlName(MainWindowControl control) {
  const auto index = static_cast<std::size_t>(control);
  return index < std::size(kControlNames) ? kControlNames[index] : "?";
}

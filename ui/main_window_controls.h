// The main window's controls, by their stored names, in the order of its description
// (ui/main_window.cpp): the name by which calc/ and the tests speak of a box or a label.
#pragma once

enum class MainWindowControl : int {
  编辑框1,
  标签1,
  单选框1,
  单选框2,
  单选框3,
  标签2,
  标签3,
  编辑框2,
  标签4,
  标签5,
};

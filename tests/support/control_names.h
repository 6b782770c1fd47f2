// The main window's control names, in the order of the MainWindowControl enum, written out so
// that a test checks the window's description against them.
#pragma once

inline constexpr const char* kControlNames[] = {"编辑框1", "标签1", "单选框1", "单选框2", "单选框3",
                                                "标签2",   "标签3", "编辑框2", "标签4",   "标签5"};

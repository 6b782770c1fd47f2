// The key a context menu item shows beside its text.
#pragma once

#include <string>

#include "toolkit/window_description.h"

namespace toolkit {

// The keys of the window's shortcut that runs the same routine as the item, as menus write them
// ("Ctrl+D"), so that the menu shows what the keyboard does and the two never disagree; empty
// when no shortcut does. ASCII, valid in CP936 as it is.
std::string MenuItemShortcutText(const WindowDescription& window, const MenuItem& item);

}  // namespace toolkit

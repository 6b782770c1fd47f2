/*
 * Turns the description's menu items into a Windows popup menu, in their given order.
 */
#include "toolkit/win32/context_menu.h"

#include <string>

#include "toolkit/menu_shortcut.h"
#include "toolkit/win32/wide_text.h"

namespace toolkit::win32 {

HMENU CreateContextMenu(const WindowDescription& description) {
  HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return nullptr;
  for (std::size_t i = 0; i < description.menu.size(); ++i) {
    const MenuItem& item = description.menu[i];
    std::string text = item.text;
    const std::string keys = MenuItemShortcutText(description, item);
    if (!keys.empty()) text += '\t' + keys;
    // Counting commands from 1 leaves 0 free, which TrackPopupMenu returns with TPM_RETURNCMD when
    // nothing is chosen.
    AppendMenuW(menu, MF_STRING, i + 1, ToWide(text).c_str());
  }
  return menu;
}

}  // namespace toolkit::win32

/*
 * Finds the shortcut that shares a menu item's routine and spells out its keys, modifiers first.
 */
#include "toolkit/menu_shortcut.h"

namespace toolkit {
namespace {

const char* KeyName(Key key) {
  switch (key) {
    case Key::kTab:
      return "Tab";
    case Key::kEscape:
      return "Esc";
    case Key::kEnter:
      return "Enter";
    case Key::kF1:
      return "F1";
    case Key::kLeft:
      return "Left";
    case Key::kRight:
      return "Right";
    case Key::kUp:
      return "Up";
    case Key::kDown:
      return "Down";
    case Key::kC:
      return "C";
    case Key::kD:
      return "D";
    case Key::kOther:
      break;
  }
  // Null marks a key without a name, which ShortcutText turns into an empty text even when
  // modifiers are set.
  return nullptr;
}

std::string ShortcutText(const Shortcut& shortcut) {
  const char* name = KeyName(shortcut.key);
  if (name == nullptr) return {};
  std::string text;
  // The order is fixed, whatever the key: Ctrl and Shift with D give "Ctrl+Shift+D".
  if (shortcut.modifiers.ctrl) text += "Ctrl+";
  if (shortcut.modifiers.alt) text += "Alt+";
  if (shortcut.modifiers.shift) text += "Shift+";
  return text + name;
}

}  // namespace

std::string MenuItemShortcutText(const WindowDescription& window, const MenuItem& item) {
  for (const Shortcut& shortcut : window.shortcuts) {
    // The first match decides, even if its key has no name; later shortcuts for the routine are
    // not tried.
    if (shortcut.routine == item.routine) return ShortcutText(shortcut);
  }
  return {};
}

}  // namespace toolkit

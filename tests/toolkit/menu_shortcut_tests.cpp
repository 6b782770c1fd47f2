/*
 * Checks that a menu item's shortcut text is found through the routine that the item and a
 * shortcut have in common, as neither table refers to the other. The window description carries
 * both tables, and the lookup compares routine addresses.
 */
#include <gtest/gtest.h>

#include "toolkit/menu_shortcut.h"

namespace {

// Bodies of their own, so that no optimiser folds the routines into one address.
int opened = 0, copied = 0, helped = 0;
void Open() {
  ++opened;
}
void Copy() {
  ++copied;
}
void Help() {
  ++helped;
}

TEST(MenuShortcut, AnItemShowsTheKeysOfTheShortcutThatRunsItsRoutine) {
  constexpr toolkit::MenuItem kMenu[] = {{"open", Open}, {"copy", Copy}, {"help", Help}};
  // Listed in another order than the menu, so matching by position would fail: the first item's
  // routine is in the second row.
  constexpr toolkit::Shortcut kShortcuts[] = {
      {toolkit::Key::kF1, {.shift = true, .ctrl = true, .alt = false}, Help},
      {toolkit::Key::kD, {.shift = false, .ctrl = true, .alt = false}, Open},
  };
  const toolkit::WindowDescription window{.name = "w",
                                          .caption = "w",
                                          .width = 100,
                                          .height = 100,
                                          .escapeCloses = false,
                                          .iconResource = nullptr,
                                          .controls = {},
                                          .bindings = {},
                                          .menu = kMenu,
                                          .shortcuts = kShortcuts};
  EXPECT_EQ(toolkit::MenuItemShortcutText(window, kMenu[0]), "Ctrl+D");
  EXPECT_EQ(toolkit::MenuItemShortcutText(window, kMenu[1]), "") << "no shortcut runs it";
  // Ctrl is written before Shift, whatever the order of the fields.
  EXPECT_EQ(toolkit::MenuItemShortcutText(window, kMenu[2]), "Ctrl+Shift+F1");
}

}  // namespace

// The steps of the scenarios, each made by a function named for what the user does or expects.
// A step names a control by its window's enum (MainWindowControl::编辑框1,
// DetailsControl::复制按钮) and a window by its ProgramWindow number.
#pragma once

#include <string_view>

#include "tests/scenarios/scenario.h"
#include "ui/program_windows.h"

namespace scenarios::steps {

using toolkit::Key;
using toolkit::Modifiers;

// A control of any of the program's windows.
struct Target {
  toolkit::ControlRef ref;
  template <class WindowControl>
  constexpr Target(WindowControl control) : ref(ControlRefOf(control)) {}
};

constexpr Step Type(std::string_view ascii) {
  return {.action = Action::kType, .text = ascii};
}
constexpr Step Paste(std::string_view cp936) {
  return {.action = Action::kPaste, .text = cp936};
}
constexpr Step Press(Key key) {
  return {.action = Action::kPress, .key = key};
}
constexpr Step PressShift(Key key) {
  return {.action = Action::kPress, .key = key, .modifiers = Modifiers{true, false, false}};
}
constexpr Step PressWith(Key key, Modifiers modifiers) {
  return {.action = Action::kPress, .key = key, .modifiers = modifiers};
}
constexpr Step Click(Target control) {
  return {.action = Action::kClick, .control = control.ref};
}
// A right click on a label, then the item of the context menu.
constexpr Step ChooseOnLabel(Target label, int item) {
  return {.action = Action::kChooseFromMenu, .control = label.ref, .count = item};
}
constexpr Step ChooseOnBackground(ProgramWindow window, int item) {
  return {
      .action = Action::kChooseFromMenu, .control = {window, toolkit::kNoControl}, .count = item};
}

constexpr Step Text(Target control, std::string_view cp936) {
  return {.action = Action::kExpectText, .control = control.ref, .text = cp936};
}
constexpr Step Text(Target control, Computed expected) {
  return {.action = Action::kExpectText, .control = control.ref, .computed = expected};
}
constexpr Step Checked(Target control) {
  return {.action = Action::kExpectChecked, .control = control.ref};
}
constexpr Step Enabled(Target control, bool enabled) {
  return {.action = Action::kExpectEnabled, .control = control.ref, .count = enabled ? 1 : 0};
}
constexpr Step Focus(Target control) {
  return {.action = Action::kExpectFocus, .control = control.ref};
}
constexpr Step MarkedRow(Target table, int row) {
  return {.action = Action::kExpectMarkedRow, .control = table.ref, .count = row};
}
constexpr Step TextsSet(Target control, int count) {
  return {.action = Action::kExpectTextsSet, .control = control.ref, .count = count};
}
constexpr Step WindowOpen(ProgramWindow window, bool open) {
  return {.action = Action::kExpectOpen, .control = {window, toolkit::kNoControl}, .count = open};
}
constexpr Step Closed() {
  return {.action = Action::kExpectClosed};
}
constexpr Step Clipboard(std::string_view cp936) {
  return {.action = Action::kExpectClipboard, .text = cp936};
}
constexpr Step Clipboard(Computed expected) {
  return {.action = Action::kExpectClipboard, .computed = expected};
}

constexpr Step PlaceFile(std::string_view name, std::string_view bytes) {
  return {.action = Action::kPlaceFile, .text = name, .bytes = bytes};
}
constexpr Step PlaceFolder(std::string_view name) {
  return {.action = Action::kPlaceFolder, .text = name};
}
// The next save dialog answers the file name (empty: the user cancels).
constexpr Step AnswerSave(std::string_view name) {
  return {.action = Action::kAnswerSaveDialog, .text = name};
}
constexpr Step File(std::string_view name, std::string_view bytes) {
  return {.action = Action::kExpectFile, .text = name, .bytes = bytes};
}
constexpr Step File(std::string_view name, Computed expected) {
  return {.action = Action::kExpectFile, .text = name, .computed = expected};
}
constexpr Step FolderEntries(int count) {
  return {.action = Action::kExpectFolderEntries, .count = count};
}
constexpr Step MessageBoxes(int count) {
  return {.action = Action::kExpectMessageBoxes, .count = count};
}

// The main window's words for them.

// Leaves the amount box with the keyboard: the focus goes on to 单选框1, nothing is clicked.
constexpr Step Leave() {
  return Press(Key::kTab);
}
// Recalculations since the last such check: each sets the repayment summary's text on 标签2.
constexpr Step Recalcs(int count) {
  return TextsSet(MainWindowControl::标签2, count);
}
constexpr Step RemainingSets(int count) {
  return TextsSet(MainWindowControl::标签5, count);
}
constexpr Step OpenByKey() {
  return PressWith(Key::kD, Modifiers{false, true, false});
}

}  // namespace scenarios::steps

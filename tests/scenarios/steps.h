// The steps of the scenarios, each made by a function named for what the user does or expects.
#pragma once

#include <string_view>

#include "tests/scenarios/scenario.h"

namespace scenarios::steps {

using toolkit::Key;
using toolkit::Modifiers;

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
// Leaves the amount box with the keyboard: the focus goes on to 单选框1, nothing is clicked.
constexpr Step Leave() {
  return Press(Key::kTab);
}
constexpr Step Click(MainWindowControl control) {
  return {.action = Action::kClick, .control = control};
}
constexpr Step Text(MainWindowControl control, std::string_view cp936) {
  return {.action = Action::kExpectText, .control = control, .text = cp936};
}
constexpr Step Checked(MainWindowControl control) {
  return {.action = Action::kExpectChecked, .control = control};
}
constexpr Step Focus(MainWindowControl control) {
  return {.action = Action::kExpectFocus, .control = control};
}
constexpr Step Recalcs(int count) {
  return {.action = Action::kExpectRecalcs, .count = count};
}
constexpr Step RemainingSets(int count) {
  return {.action = Action::kExpectRemainingSets, .count = count};
}
constexpr Step Closed() {
  return {.action = Action::kExpectClosed};
}

// The details window.
constexpr Step OpenByKey() {
  return PressWith(Key::kD, Modifiers{false, true, false});
}
constexpr Step ChooseOnLabel(MainWindowControl label, int item) {
  return {.action = Action::kChooseFromMenu, .control = label, .count = item};
}
constexpr Step ChooseOnBackground(int item) {
  return {.action = Action::kChooseFromMenu, .count = item, .background = true};
}
constexpr Step ClickDetails(Details control) {
  return {.action = Action::kClickDetails, .details = control};
}
constexpr Step DetailsFollow() {
  return {.action = Action::kExpectDetails};
}
constexpr Step DetailsText(std::string_view cp936) {
  return {.action = Action::kExpectDetailsText, .text = cp936};
}
constexpr Step DetailsClosed() {
  return {.action = Action::kExpectDetailsClosed};
}
constexpr Step SaveEnabled(bool enabled) {
  return {.action = Action::kExpectSaveEnabled, .count = enabled ? 1 : 0};
}
constexpr Step DetailsFocus(Details control) {
  return {.action = Action::kExpectDetailsFocus, .details = control};
}
constexpr Step Clipboard(std::string_view cp936) {
  return {.action = Action::kExpectClipboard, .text = cp936};
}
constexpr Step ClipboardIsDetails() {
  return {.action = Action::kExpectClipboardIsDetails};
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
constexpr Step FileIsSchedule(std::string_view name) {
  return {.action = Action::kExpectFileIsSchedule, .text = name};
}
constexpr Step FolderEntries(int count) {
  return {.action = Action::kExpectFolderEntries, .count = count};
}
constexpr Step MessageBoxes(int count) {
  return {.action = Action::kExpectMessageBoxes, .count = count};
}

}  // namespace scenarios::steps

/*
 * Turns the scenarios' actions into calls of the in-memory toolkit's input functions and answers
 * their questions straight from the backend's records. Nothing is cached here, so a reading shows
 * the state left by the last action.
 */
#include "tests/scenarios/memory_driver.h"

#include "toolkit/memory/memory_input.h"
#include "ui/program_windows.h"

namespace scenarios {

void MemoryDriver::Type(std::string_view ascii) {
  toolkit::memory::Type(backend_, ascii);
}

void MemoryDriver::Paste(std::string_view cp936) {
  toolkit::memory::Paste(backend_, cp936);
}

void MemoryDriver::Press(toolkit::Key key, toolkit::Modifiers modifiers) {
  toolkit::memory::Press(backend_, key, modifiers);
}

void MemoryDriver::Click(toolkit::ControlRef control) {
  // The input functions take the control before its window, the reverse of the order in
  // ControlRef.
  toolkit::memory::Click(backend_, control.control, control.window);
}

void MemoryDriver::ChooseFromMenu(toolkit::ControlRef on, int item) {
  toolkit::memory::ChooseFromContextMenu(backend_, on.control, item, on.window);
}

// A window counts as open for as long as the backend holds a description for it.
bool MemoryDriver::IsOpen(int window) {
  return backend_.Window(window).description != nullptr;
}

std::string MemoryDriver::Text(toolkit::ControlRef control) {
  return State(control).text;
}

bool MemoryDriver::Checked(toolkit::ControlRef control) {
  return State(control).checked;
}

bool MemoryDriver::Enabled(toolkit::ControlRef control) {
  return State(control).enabled;
}

int MemoryDriver::Focused(int window) {
  return backend_.FocusedControl(window);
}

int MemoryDriver::MarkedRow(toolkit::ControlRef control) {
  return State(control).table.markedRow;
}

int MemoryDriver::TextsSet(toolkit::ControlRef control) {
  return State(control).textsSet;
}

bool MemoryDriver::Closed() {
  // Both are needed: a destroyed main window whose loop was not asked to quit does not count as
  // closed.
  return backend_.Window(kMainWindow).destroyed && backend_.quitRequested;
}

std::string MemoryDriver::Clipboard() {
  return backend_.clipboard;
}

void MemoryDriver::AnswerSaveDialog(std::optional<std::filesystem::path> path) {
  // An empty optional is passed on as such, which is the user cancelling.
  backend_.savePath = path ? std::optional(path->string()) : std::nullopt;
}

int MemoryDriver::MessageBoxes() {
  return static_cast<int>(backend_.messageBoxes.size());
}

}  // namespace scenarios

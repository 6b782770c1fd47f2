#include "tests/scenarios/memory_driver.h"

#include "toolkit/memory/memory_input.h"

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

void MemoryDriver::Click(Control control) {
  toolkit::memory::Click(backend_, static_cast<int>(control));
}

std::string MemoryDriver::Text(Control control) {
  return backend_.State(static_cast<int>(control)).text;
}

bool MemoryDriver::Checked(Control control) {
  return backend_.State(static_cast<int>(control)).checked;
}

Control MemoryDriver::Focused() {
  return static_cast<Control>(backend_.Window(0).focused);
}

int MemoryDriver::TextsSet(Control control) {
  return backend_.State(static_cast<int>(control)).textsSet;
}

bool MemoryDriver::Closed() {
  return backend_.Window(0).destroyed && backend_.quitRequested;
}

}  // namespace scenarios

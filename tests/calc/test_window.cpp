/*
 * Implements the window operations over a global table with one state per control. Tests fill it
 * through test_window, the code under test reads and writes it through the global functions, and
 * tests then inspect what was set. Reset must run first, since the state outlives a test and Reset
 * installs the counting heap.
 */
#include "tests/calc/test_window.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "convert/block_heap.h"

namespace {

// Has to exceed the highest Control value; at() in StateOf throws for an index outside the table.
constexpr std::size_t kControlCount = 10;

struct ControlState {
  std::string text;
  bool checked = false;
  int textsSet = 0;
  bool lastTextAbsent = false;
};

std::array<ControlState, kControlCount> controls;
test_window::HeapCounts heapCounts;

ControlState& StateOf(Control control) {
  return controls.at(static_cast<std::size_t>(control));
}

void* CountedAllocate(std::uint32_t size) {
  ++heapCounts.allocations;
  // malloc(0) may return null, which would look like a refusal.
  return std::malloc(size == 0 ? 1 : size);
}

void CountedRelease(void* block) {
  ++heapCounts.releases;
  std::free(block);
}

}  // namespace

namespace test_window {

void Reset() {
  controls = {};
  StateOf(Control::单选框3).checked = true;
  heapCounts = {};
  InstallBlockHeap({CountedAllocate, CountedRelease});
}

void SetText(Control control, std::string_view cp936) {
  StateOf(control).text = cp936;
}

void CheckTerm(Control radioBox) {
  for (Control box : {Control::单选框1, Control::单选框2, Control::单选框3}) {
    StateOf(box).checked = box == radioBox;
  }
}

void SetChecked(Control control, bool checked) {
  StateOf(control).checked = checked;
}

const std::string& Text(Control control) {
  return StateOf(control).text;
}
int TextsSet(Control control) {
  return StateOf(control).textsSet;
}
bool LastTextWasAbsent(Control control) {
  return StateOf(control).lastTextAbsent;
}
HeapCounts Heap() {
  return heapCounts;
}

}  // namespace test_window

// Gives null for an empty control, otherwise a zero-terminated copy that the caller must release.
char* ReadControlText(Control control) {
  const std::string& text = StateOf(control).text;
  if (text.empty()) return nullptr;
  char* block = static_cast<char*>(AllocateMemory(static_cast<std::uint32_t>(text.size() + 1)));
  std::memcpy(block, text.c_str(), text.size() + 1);
  return block;
}

std::int32_t IsControlChecked(Control control) {
  return StateOf(control).checked ? 1 : 0;
}

void SetControlText(Control control, const char* text) {
  ControlState& state = StateOf(control);
  state.text = text != nullptr ? text : "";
  ++state.textsSet;
  // A null and an empty text are both stored as "", so this flag keeps them apart.
  state.lastTextAbsent = text == nullptr;
}

void* AllocateMemory(std::uint32_t size) {
  return AllocateBlock(size);
}

void ReleaseMemory(void* block) {
  ReleaseBlock(block);
}

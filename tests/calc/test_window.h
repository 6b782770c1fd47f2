// An in-memory main window for the calculation: the window operations over a table of control
// texts and checked states, recording what is set on each control, and a counting text heap
// under both the window's blocks and the conversions' results.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/window_ops.h"

namespace test_window {

// Every control empty, 单选框3 alone checked (the window's start state), counts cleared, the
// counting heap installed.
void Reset();

void SetText(Control control, std::string_view cp936);
// Checks the radio box and clears the other two, as the window's group does.
void CheckTerm(Control radioBox);
// Sets one box's state alone, for states the real window never reaches.
void SetChecked(Control control, bool checked);

const std::string& Text(Control control);
// How often SetControlText reached the control, and whether the last text it got was null.
int TextsSet(Control control);
bool LastTextWasAbsent(Control control);

struct HeapCounts {
  std::uint64_t allocations;
  std::uint64_t releases;
};
HeapCounts Heap();

}  // namespace test_window

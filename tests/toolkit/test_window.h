// A small window of our own for the toolkit's tests, independent of the calculator's: one number
// box, a plain edit box, three radio boxes, two labels, and a routine bound to every event that
// can be bound, each writing what it saw into a journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/memory/memory_backend.h"
#include "toolkit/window_description.h"

namespace toolkit_tests {

// Indices into the test window's controls.
enum Index : int { kNumber, kUnit, kFirst, kSecond, kThird, kPlain, kNote };

struct Journal {
  std::vector<std::string> entries;
  int depth = 0;
  int deepest = 0;
  // Run by the first radio box's routine, inside it.
  std::function<void()> duringFirstClick;
};

Journal& TheJournal();
const toolkit::WindowDescription& TestWindow();

// A fresh runtime on a fresh in-memory backend, with the test window loaded.
class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::vector<std::string>& Entries() { return TheJournal().entries; }
  std::string& Text(int control) { return backend.State(control).text; }
  bool Checked(int control) { return backend.State(control).checked; }

  toolkit::memory::MemoryBackend backend;
};

}  // namespace toolkit_tests

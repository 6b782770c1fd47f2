/*
 * Supplies the one window most toolkit tests run on, and a journal in which its bound routines
 * write down what happened, in order. Setting up a test empties the journal, starts the runtime on
 * the memory backend and loads the window. Input given by the test then becomes events, which the
 * binding table leads to the logging routines. Tearing down checks that no routine ran inside
 * another. The bindings name controls by index, so the order in which the controls are built must
 * match those indexes.
 */
#include "tests/toolkit/test_window.h"

#include <algorithm>
#include <array>

#include "tests/support/counting_heap.h"
#include "toolkit/runtime.h"

namespace toolkit_tests {
namespace {

using toolkit::Binding;
using toolkit::ControlDescription;
using toolkit::ControlKind;

// Each routine logs what it saw; the depth shows whether one ever ran inside another.
template <const char* kName>
void Logged() {
  Journal& journal = TheJournal();
  // The depth is raised before the comparison, so a routine running alone records 1 and a nested
  // one 2.
  journal.deepest = std::max(journal.deepest, ++journal.depth);
  journal.entries.push_back(kName);
  --journal.depth;
}

void FirstClicked() {
  Journal& journal = TheJournal();
  journal.deepest = std::max(journal.deepest, ++journal.depth);
  journal.entries.push_back("clicked first");
  // The test's hook runs at depth 1, between the two entries. An event it causes must wait until
  // "done" is written; delivered at once, it would land between them and record depth 2.
  if (journal.duringFirstClick) journal.duringFirstClick();
  journal.entries.push_back("clicked first done");
  --journal.depth;
}

// Named arrays because a string literal cannot be a template argument.
constexpr char kNumberChanged[] = "changed number";
constexpr char kNumberLost[] = "lost number";
constexpr char kSecondClicked[] = "clicked second";
constexpr char kThirdClicked[] = "clicked third";
constexpr char kPlainChanged[] = "changed plain";
constexpr char kCreated[] = "created";
constexpr char kCloseRequest[] = "close request";
constexpr char kBeingDestroyed[] = "being destroyed";

ControlDescription Control(ControlKind kind, const char* name, const char* text, bool inOrder) {
  ControlDescription control{};
  control.kind = kind;
  control.name = name;
  // All controls share one rectangle, so tests must address them by index, not by position.
  control.rect = {0, 0, 50, 20};
  control.text = text;
  control.inKeyboardOrder = inOrder;
  return control;
}

std::array<ControlDescription, 7> MakeControls() {
  ControlDescription number = Control(ControlKind::kEditBox, "number", "", true);
  number.numberInput = true;
  ControlDescription first = Control(ControlKind::kRadioBox, "first", "A", true);
  first.checked = true;
  // The number box comes first in the keyboard order, which is why it has the focus after loading.
  // The two labels stay out of that order.
  return {number,
          Control(ControlKind::kLabel, "unit", "u", false),
          first,
          Control(ControlKind::kRadioBox, "second", "B", true),
          Control(ControlKind::kRadioBox, "third", "C", true),
          Control(ControlKind::kEditBox, "plain", "", true),
          Control(ControlKind::kLabel, "note", "", false)};
}

}  // namespace

// Built at first use and shared by all tests in the process, so each one has to reset it.
Journal& TheJournal() {
  static Journal journal;
  return journal;
}

const toolkit::WindowDescription& TestWindow() {
  static constexpr Binding bindings[] = {
      {kNumber, toolkit::kEditContentChanged, Logged<kNumberChanged>},
      {kNumber, toolkit::kEditLostFocus, Logged<kNumberLost>},
      {kFirst, toolkit::kRadioClicked, FirstClicked},
      {kSecond, toolkit::kRadioClicked, Logged<kSecondClicked>},
      {kThird, toolkit::kRadioClicked, Logged<kThirdClicked>},
      {kPlain, toolkit::kEditContentChanged, Logged<kPlainChanged>},
      {toolkit::kWindowItself, toolkit::kWindowCreated, Logged<kCreated>},
      {toolkit::kWindowItself, toolkit::kWindowCloseRequest, Logged<kCloseRequest>},
      {toolkit::kWindowItself, toolkit::kWindowBeingDestroyed, Logged<kBeingDestroyed>},
  };
  // Static, like the bindings, because the returned window outlives this call and refers to them.
  static const std::array<ControlDescription, 7> kControls = MakeControls();
  static const toolkit::WindowDescription window{
      .name = "test",
      .caption = "test",
      .width = 195,
      .height = 302,
      .escapeCloses = true,
      .iconResource = "DEFAULT_ICON",
      .controls = kControls,
      .bindings = bindings,
  };
  return window;
}

void ToolkitTest::SetUp() {
  TheJournal() = Journal{};
  static const toolkit::WindowDescription* const table[] = {&TestWindow()};
  backend.heap = CountingHeap();
  toolkit::StartRuntime(backend, table);
  toolkit::LoadStartWindow(0);
  // Loading has already logged entries such as "created"; they are dropped so that a test sees
  // only its own events.
  Entries().clear();
}

void ToolkitTest::TearDown() {
  EXPECT_LE(TheJournal().deepest, 1) << "a routine ran inside another";
}

}  // namespace toolkit_tests

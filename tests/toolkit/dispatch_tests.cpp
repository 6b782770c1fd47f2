// Event dispatch: one bound routine at a time, what a routine causes runs after it, and events
// without a binding do nothing.
#include <gtest/gtest.h>

#include "tests/toolkit/test_window.h"
#include "toolkit/control_operations.h"
#include "toolkit/memory/memory_input.h"
#include "toolkit/runtime.h"

namespace toolkit_tests {
namespace {

using toolkit::memory::Click;
using toolkit::memory::Type;
using Log = std::vector<std::string>;

using DispatchTest = ToolkitTest;

TEST_F(DispatchTest, EventRaisedInsideARoutineRunsAfterItReturns) {
  // The routine rewrites an edit box, whose backend reports the change at once.
  TheJournal().duringFirstClick = [] { toolkit::SetControlText({0, kPlain}, "x"); };
  Click(backend, kFirst);
  EXPECT_EQ(Entries(),
            (Log{"lost number", "clicked first", "clicked first done", "changed plain"}));
  EXPECT_EQ(TheJournal().deepest, 1);
}

TEST_F(DispatchTest, SeveralQueuedEventsRunInTheOrderRaised) {
  TheJournal().duringFirstClick = [] {
    toolkit::SetControlText({0, kPlain}, "x");
    toolkit::SetControlText({0, kNumber}, "1");
    toolkit::SetControlText({0, kPlain}, "y");
  };
  Click(backend, kFirst);
  EXPECT_EQ(Entries(), (Log{"lost number", "clicked first", "clicked first done", "changed plain",
                            "changed number", "changed plain"}));
}

TEST_F(DispatchTest, EventsWithoutBindingDoNothing) {
  Type(backend, "5");  // the number box's content changed is bound
  Entries().clear();
  // Lost focus of the plain box, characters into it: nothing bound.
  Click(backend, kPlain);
  Type(backend, "ab");
  Click(backend, kSecond);
  EXPECT_EQ(Entries(), (Log{"lost number", "changed plain", "changed plain", "clicked second"}));
}

TEST_F(DispatchTest, CreatingTheWindowRaisesOnlyItsCreatedEvent) {
  toolkit::memory::MemoryBackend fresh;
  TheJournal() = Journal{};
  static const toolkit::WindowDescription* const table[] = {&TestWindow()};
  toolkit::StartRuntime(fresh, table);
  toolkit::LoadStartWindow(0);
  EXPECT_EQ(Entries(), (Log{"created"}));
}

}  // namespace
}  // namespace toolkit_tests

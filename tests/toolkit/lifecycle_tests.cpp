// Start-up, loading and placing the start window, the message loop, and the control operations.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "tests/support/cp936.h"
#include "tests/toolkit/test_window.h"
#include "toolkit/control_operations.h"
#include "toolkit/memory/memory_backend.h"
#include "toolkit/memory/memory_input.h"
#include "toolkit/memory_service.h"
#include "toolkit/placement.h"
#include "toolkit/runtime.h"

namespace toolkit_tests {
namespace {

using toolkit::CentredOn;
using toolkit::memory::MemoryBackend;

const toolkit::WindowDescription* const kTable[] = {&TestWindow()};

struct Placement {
  int screenWidth, screenHeight, left, top;
  const char* why;
};

TEST(CentredOn, IntegerHalvesTowardZero) {
  const Placement cases[] = {
      {1920, 1080, 862, 389, "862.5 rounds toward zero"},
      {1024, 768, 414, 233, "both halves exact"},
      {1921, 1081, 863, 389, "odd screen"},
      {195, 302, 0, 0, "screen as large as the window"},
      {100, 100, -47, -101, "smaller screen: -47.5 goes to -47"},
      {0, 0, -97, -151, "no screen"},
      {INT_MIN, INT_MIN, 1073741726, 1073741673, "the difference wraps in 32 bits"},
  };
  for (const Placement& c : cases) {
    const toolkit::Rect rect = CentredOn(c.screenWidth, c.screenHeight, 195, 302);
    EXPECT_EQ(rect.left, c.left) << c.why;
    EXPECT_EQ(rect.top, c.top) << c.why;
    EXPECT_EQ(rect.width, 195);
    EXPECT_EQ(rect.height, 302);
  }
}

TEST(StartRuntime, InstallsTheBackendsHeapAndEntersTheProgramFolder) {
  MemoryBackend backend;
  toolkit::StartRuntime(backend, kTable);
  EXPECT_EQ(backend.programFolderEntered, 1);
  const auto before = toolkit::memory::Counters().allocations;
  void* block = toolkit::AllocateMemory(16);
  EXPECT_EQ(toolkit::memory::Counters().allocations, before + 1);
  toolkit::ReleaseMemory(block);
  toolkit::ReleaseMemory(nullptr);
}

TEST(LoadStartWindow, CreatesCentredHiddenRaisesCreatedThenShowsAndFocuses) {
  MemoryBackend backend;
  backend.screen = {1920, 1080};
  TheJournal() = Journal{};
  toolkit::StartRuntime(backend, kTable);
  toolkit::LoadStartWindow(0);
  EXPECT_EQ(backend.Window(0).outerRect.left, 862);
  EXPECT_EQ(backend.Window(0).outerRect.top, 389);
  EXPECT_EQ(backend.Window(0).outerRect.width, 195);
  EXPECT_EQ(backend.Window(0).outerRect.height, 302);
  EXPECT_TRUE(backend.Window(0).shown);
  EXPECT_EQ(backend.Window(0).focused, kNumber);
  EXPECT_EQ(TheJournal().entries, std::vector<std::string>{"created"});
  // Initial states come from the description and nothing was set through the toolkit.
  EXPECT_TRUE(backend.State(kFirst).checked);
  EXPECT_EQ(backend.State(kUnit).text, "u");
  for (const auto& control : backend.Window(0).controls) EXPECT_EQ(control.textsSet, 0);
}

TEST(LoadStartWindow, CreatedEventComesBeforeTheWindowIsShown) {
  static MemoryBackend* current = nullptr;
  static bool shownWhenCreated = true;
  static const toolkit::Binding bindings[] = {{toolkit::kWindowItself, toolkit::kWindowCreated, [] {
                                                 shownWhenCreated = current->Window(0).shown;
                                               }}};
  toolkit::WindowDescription window = TestWindow();
  window.bindings = bindings;
  const toolkit::WindowDescription* const table[] = {&window};
  MemoryBackend backend;
  current = &backend;
  toolkit::StartRuntime(backend, table);
  toolkit::LoadStartWindow(0);
  EXPECT_FALSE(shownWhenCreated);
}

TEST(RunMessageLoop, ReturnsAtOnceWithoutAWindow) {
  MemoryBackend backend;
  bool looped = false;
  backend.whileLooping = [&] { looped = true; };
  toolkit::StartRuntime(backend, kTable);
  toolkit::RunMessageLoop();
  EXPECT_FALSE(looped);
}

TEST(RunMessageLoop, RunsTheBackendsLoopUntilTheWindowCloses) {
  MemoryBackend backend;
  backend.whileLooping = [&] { toolkit::memory::Press(backend, toolkit::Key::kEscape); };
  toolkit::StartRuntime(backend, kTable);
  toolkit::LoadStartWindow(0);
  toolkit::RunMessageLoop();
  EXPECT_TRUE(backend.quitRequested);
  // The window is gone, so the loop does not run again.
  backend.quitRequested = false;
  toolkit::RunMessageLoop();
  EXPECT_FALSE(backend.quitRequested);
}

TEST(RunEndRoutine, RunsTheRegisteredRoutine) {
  MemoryBackend backend;
  static int runs = 0;
  toolkit::StartRuntime(backend, kTable);
  toolkit::RunEndRoutine();  // none registered yet
  toolkit::SetEndRoutine([] { ++runs; });
  toolkit::RunEndRoutine();
  EXPECT_EQ(runs, 1);
}

using ControlOperationTest = ToolkitTest;

TEST_F(ControlOperationTest, ReadControlTextCopiesIntoANewBlockAndEmptyIsNull) {
  EXPECT_EQ(toolkit::ReadControlText({0, kNumber}), nullptr);
  const auto live = toolkit::memory::Counters().live;
  Text(kNumber) = std::string("12１"_cp936, 4);
  char* text = toolkit::ReadControlText({0, kNumber});
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "12１"_cp936);
  EXPECT_EQ(toolkit::memory::Counters().live, live + 1);
  toolkit::ReleaseMemory(text);
  EXPECT_EQ(toolkit::memory::Counters().live, live);
}

TEST_F(ControlOperationTest, IsControlCheckedAsksTheControlEachTime) {
  EXPECT_EQ(toolkit::IsControlChecked({0, kFirst}), 1);
  backend.State(kFirst).checked = false;
  EXPECT_EQ(toolkit::IsControlChecked({0, kFirst}), 0);
  EXPECT_EQ(toolkit::IsControlChecked({0, kNumber}), 0);
}

TEST_F(ControlOperationTest, SetControlTextCopiesAndNullEmpties) {
  char text[] = "abc";
  toolkit::SetControlText({0, kNote}, text);
  std::strcpy(text, "xyz");
  EXPECT_EQ(Text(kNote), "abc");
  toolkit::SetControlText({0, kNote}, nullptr);
  EXPECT_EQ(Text(kNote), "");
  EXPECT_EQ(backend.State(kNote).textsSet, 2);
  EXPECT_TRUE(Entries().empty());  // a label reports nothing
}

}  // namespace
}  // namespace toolkit_tests

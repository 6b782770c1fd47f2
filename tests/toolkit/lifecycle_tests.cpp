// Start-up, loading and placing the start window, the message loop, and the control operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "convert/cp936_literal.h"
#include "tests/support/counting_heap.h"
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

// The table has a single entry, so index 0, the start window, is the one valid index in it.
const toolkit::WindowDescription* const kTable[] = {&TestWindow()};

// One row gives a screen size and the corner expected for a window of 195 x 302; why is printed
// when the row fails.
struct Placement {
  int screenWidth, screenHeight, left, top;
  const char* why;
};

// Each offset is (screen - window) / 2 in integers: (1920 - 195) / 2 gives 862 and (1080 - 302) /
// 2 gives 389. Truncation and rounding down differ on a smaller screen, where -95 / 2 must be -47
// and not -48. In the last row INT_MIN - 195 must wrap to 2147483453, whose half is 1073741726;
// plain signed subtraction in C++ does not promise that.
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

// The right-hand spot starts at the owner's right edge: 100 + 195 = 295. From 1500 it would end at
// 1695 + 560 = 2255, past 1920, so the window goes to 1500 - 560 = 940. When neither side has
// room, both spots are pushed into the area and compared: for an owner at 350 the right one, at
// 1000 - 560 = 440, reaches 105 over the owner's right edge at 545, while the left one, at 0,
// covers 210 of it.
TEST(BesideOwner, RightElseLeftElseLeastOverlapInsideTheArea) {
  struct Case {
    toolkit::Rect owner;
    toolkit::Rect area;
    toolkit::Rect expected;
    const char* why;
  };
  constexpr toolkit::Rect kScreen{0, 0, 1920, 1080};
  constexpr toolkit::Rect kSmall{0, 0, 1000, 700};
  // A 560 x 520 window beside a 195 x 302 one.
  const Case cases[] = {
      {{100, 200, 195, 302}, kScreen, {295, 200, 560, 520}, "room on the right"},
      {{1500, 200, 195, 302}, kScreen, {940, 200, 560, 520}, "no room right: on the left"},
      {{350, 100, 195, 302}, kSmall, {440, 100, 560, 520}, "neither: the right overlaps less"},
      {{500, 100, 195, 302}, kSmall, {0, 100, 560, 520}, "neither: the left overlaps less"},
      {{100, 900, 195, 302}, kScreen, {295, 560, 560, 520}, "its top moved up into the area"},
      {{100, 0, 195, 302}, {0, 32, 1920, 1048}, {295, 32, 560, 520}, "not under a top panel"},
      {{-3000, 5000, 195, 302}, kScreen, {1360, 560, 560, 520}, "owner off the area: inside it"},
      {{300, 100, 195, 302}, {0, 0, 500, 400}, {0, 0, 500, 400}, "larger: as large as the area"},
  };
  for (const Case& c : cases) {
    // The top starts as the owner's and is then limited to the area: 900 becomes 1080 - 520 = 560,
    // and 0 becomes 32 under the panel. In the last row the size itself shrinks to 500 x 400.
    const toolkit::Rect rect = toolkit::BesideOwner(c.owner, c.area, 560, 520);
    EXPECT_EQ(rect.left, c.expected.left) << c.why;
    EXPECT_EQ(rect.top, c.expected.top) << c.why;
    EXPECT_EQ(rect.width, c.expected.width) << c.why;
    EXPECT_EQ(rect.height, c.expected.height) << c.why;
  }
}

// What the four numbers of a control's rectangle mean depends on its anchor, so changing an anchor
// without changing the numbers moves the control.
TEST(PlacedRect, AnchorsFollowTheClientArea) {
  toolkit::ControlDescription control{};
  // With kFill the last two numbers are margins at the right and bottom, not a size: 540 - 8 - 8 =
  // 524 wide and 480 - 8 - 44 = 428 high. A client width of 10 would give -6, which becomes 0.
  control.rect = {8, 8, 8, 44};
  control.anchor = toolkit::Anchor::kFill;
  EXPECT_EQ(toolkit::PlacedRect(control, 540, 480).width, 524);
  EXPECT_EQ(toolkit::PlacedRect(control, 540, 480).height, 428);
  EXPECT_EQ(toolkit::PlacedRect(control, 10, 10).width, 0) << "never negative";
  // With kBottomRight the first two numbers count back from the far edges to the control's own
  // corner: 540 - 96 = 444 and 480 - 36 = 444. The size stays a size, so the right edge lies at
  // 532, 8 short of the border.
  control.rect = {96, 36, 88, 28};
  control.anchor = toolkit::Anchor::kBottomRight;
  const toolkit::Rect button = toolkit::PlacedRect(control, 540, 480);
  EXPECT_EQ(button.left, 444);
  EXPECT_EQ(button.top, 444);
  EXPECT_EQ(button.width, 88);
  control.anchor = toolkit::Anchor::kNone;
  EXPECT_EQ(toolkit::PlacedRect(control, 540, 480).left, 96);
}

// Two windows of the test kind: the second opened over the first.
class SecondWindowTest : public ::testing::Test {
 protected:
  std::vector<std::string>& Entries() { return TheJournal().entries; }
  // Both windows share one description, so their journal entries look alike. The click puts the
  // focus on kPlain, which differs from kNumber, where a window's focus starts; a restored focus
  // can thus be told from a fresh one. The second reset drops what loading and clicking wrote.
  void SetUp() override {
    TheJournal() = Journal{};
    // Static, so that the table still exists when the tests open window 1, after SetUp has
    // returned.
    static const toolkit::WindowDescription* const two[] = {&TestWindow(), &TestWindow()};
    toolkit::StartRuntime(backend, two);
    toolkit::LoadStartWindow(0);
    toolkit::memory::Click(backend, kPlain);
    TheJournal() = Journal{};
  }

  MemoryBackend backend;
};

// The first argument is the window to open and the second its owner. Opening a window that is
// already open succeeds too, but just activates it.
TEST_F(SecondWindowTest, OpensBesideTheFirstWithTheFocusAndIsRaisedWhenOpen) {
  ASSERT_TRUE(toolkit::OpenWindow(1, 0));
  EXPECT_EQ(TheJournal().entries, (std::vector<std::string>{"created"}));
  EXPECT_EQ(backend.activeWindow, 1);
  EXPECT_EQ(backend.Window(1).focused, kNumber);
  const toolkit::Rect first = backend.Window(0).outerRect;
  EXPECT_EQ(backend.Window(1).outerRect.left, first.left + first.width);
  EXPECT_EQ(backend.Window(1).outerRect.top, first.top);
  toolkit::memory::Activate(backend, 0);
  EXPECT_TRUE(toolkit::OpenWindow(1, 0));
  EXPECT_EQ(std::count(Entries().begin(), Entries().end(), "created"), 1) << "raised, not created";
  EXPECT_EQ(backend.activeWindow, 1);
}

// Closing a window other than the start window must not ask the loop to quit. The focus comes back
// to kPlain, where SetUp left it, and not to the head of the keyboard order.
TEST_F(SecondWindowTest, ClosingItGivesTheFirstItsActivationAndFocusBack) {
  ASSERT_TRUE(toolkit::OpenWindow(1, 0));
  toolkit::CloseWindow(1);
  EXPECT_TRUE(backend.Window(1).destroyed);
  EXPECT_FALSE(toolkit::IsWindowOpen(1));
  EXPECT_FALSE(backend.quitRequested);
  EXPECT_EQ(backend.activeWindow, 0);
  EXPECT_EQ(backend.Window(0).focused, kPlain);
}

TEST_F(SecondWindowTest, ClosingTheStartWindowClosesBothAndEndsTheLoop) {
  ASSERT_TRUE(toolkit::OpenWindow(1, 0));
  // Drops the "created" entry of window 1, so that the list below holds the closing alone.
  TheJournal() = Journal{};
  toolkit::memory::ClickCloseButton(backend, 0);
  EXPECT_TRUE(backend.Window(0).destroyed);
  EXPECT_TRUE(backend.Window(1).destroyed);
  EXPECT_TRUE(backend.quitRequested);
  // Window 1 gets its own close request as well, rather than being destroyed without one. The
  // entries do not say which window wrote them.
  EXPECT_EQ(TheJournal().entries, (std::vector<std::string>{"close request", "being destroyed",
                                                            "close request", "being destroyed"}));
}

// Window 1 cannot be its own owner while it is not loaded, and index 2 lies past the end of the
// table of two. Both calls return false and leave nothing open.
TEST_F(SecondWindowTest, NotOpenedOverAWindowThatIsNotLoaded) {
  EXPECT_FALSE(toolkit::OpenWindow(1, 1));
  EXPECT_FALSE(toolkit::OpenWindow(2, 0));
  EXPECT_FALSE(toolkit::IsWindowOpen(1));
}

TEST(StartRuntime, InstallsTheBackendsHeapAndEntersTheProgramFolder) {
  MemoryBackend backend;
  // Set before StartRuntime, which takes the heap from the backend; the count below shows that
  // AllocateMemory then goes through it.
  backend.heap = CountingHeap();
  toolkit::StartRuntime(backend, kTable);
  EXPECT_EQ(backend.programFolderEntered, 1);
  void* block = toolkit::AllocateMemory(16);
  EXPECT_EQ(testHeap.allocations, 1);
  toolkit::ReleaseMemory(block);
  // Releasing null must be accepted, as ReadControlText returns null for an empty control.
  toolkit::ReleaseMemory(nullptr);
}

// The screen size is set before loading because the position is worked out from it, with the
// numbers of the first CentredOn row.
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
  // A count of 0 shows that the initial texts came with the creation of the controls, not from
  // later calls that set them.
  for (const auto& control : backend.Window(0).controls) EXPECT_EQ(control.textsSet, 0);
}

TEST(LoadStartWindow, CreatedEventComesBeforeTheWindowIsShown) {
  static MemoryBackend* current = nullptr;
  // Starts as true, so the test also fails if the routine is never run. The lambda captures
  // nothing and reaches the backend and this flag through statics.
  static bool shownWhenCreated = true;
  static const toolkit::Binding bindings[] = {{toolkit::kWindowItself, toolkit::kWindowCreated, [] {
                                                 shownWhenCreated = current->Window(0).shown;
                                               }}};
  // A copy, so that replacing the bindings leaves the shared description alone.
  toolkit::WindowDescription window = TestWindow();
  window.bindings = bindings;
  const toolkit::WindowDescription* const table[] = {&window};
  MemoryBackend backend;
  current = &backend;
  toolkit::StartRuntime(backend, table);
  toolkit::LoadStartWindow(0);
  EXPECT_FALSE(shownWhenCreated);
}

// The runtime is started but no window is loaded, so nothing could ever end the loop; the
// backend's loop must not be entered.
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
  // Esc, pressed from inside the loop, closes the start window, and that closing requests the
  // quit.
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

// Running the end routine before one is registered must do nothing, so the count is 1 after two
// calls.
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

// The caller owns the returned block and must give it to ReleaseMemory; the live count goes up by
// one and back. An empty control yields null rather than an empty string, so callers must allow
// for null.
TEST_F(ControlOperationTest, ReadControlTextCopiesIntoANewBlockAndEmptyIsNull) {
  EXPECT_EQ(toolkit::ReadControlText({0, kNumber}), nullptr);
  const int live = testHeap.live;
  // The full-width digit takes two bytes in code page 936, so the text is 4 bytes long for three
  // characters.
  Text(kNumber) = std::string("12１"_cp936, 4);
  char* text = toolkit::ReadControlText({0, kNumber});
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "12１"_cp936);
  EXPECT_EQ(testHeap.live, live + 1);
  toolkit::ReleaseMemory(text);
  EXPECT_EQ(testHeap.live, live);
}

// The state is changed directly in the backend, without the toolkit being told, so a remembered
// answer would still be 1. A control that is not a radio box answers 0.
TEST_F(ControlOperationTest, IsControlCheckedAsksTheControlEachTime) {
  EXPECT_EQ(toolkit::IsControlChecked({0, kFirst}), 1);
  backend.State(kFirst).checked = false;
  EXPECT_EQ(toolkit::IsControlChecked({0, kFirst}), 0);
  EXPECT_EQ(toolkit::IsControlChecked({0, kNumber}), 0);
}

TEST_F(ControlOperationTest, SetControlTextCopiesAndNullEmpties) {
  char text[] = "abc";
  toolkit::SetControlText({0, kNote}, text);
  // Overwriting the caller's buffer must not change the label, so callers may reuse or free theirs
  // after the call.
  std::strcpy(text, "xyz");
  EXPECT_EQ(Text(kNote), "abc");
  toolkit::SetControlText({0, kNote}, nullptr);
  EXPECT_EQ(Text(kNote), "");
  // Emptying with null counts as a setting of its own.
  EXPECT_EQ(backend.State(kNote).textsSet, 2);
  EXPECT_TRUE(Entries().empty());  // a label reports nothing
}

}  // namespace
}  // namespace toolkit_tests

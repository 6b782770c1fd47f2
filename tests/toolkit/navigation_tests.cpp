// The radio group, the keyboard order, the keys the window itself answers, and where the focus
// goes when the window is activated again.
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/test_window.h"
#include "toolkit/backend.h"
#include "toolkit/control_operations.h"
#include "toolkit/memory/memory_input.h"

namespace toolkit_tests {
namespace {

using toolkit::Key;
using toolkit::Modifiers;
using toolkit::memory::Click;
using toolkit::memory::Press;
using Log = std::vector<std::string>;

constexpr Modifiers kShift{.shift = true, .ctrl = false, .alt = false};
constexpr Modifiers kCtrl{.shift = false, .ctrl = true, .alt = false};
constexpr Modifiers kAlt{.shift = false, .ctrl = false, .alt = true};
constexpr Modifiers kShiftCtrl{.shift = true, .ctrl = true, .alt = false};

class NavigationTest : public ToolkitTest {
 protected:
  // Looks at all three boxes, so a second box left checked fails as surely as the wrong one.
  void ExpectOnlyChecked(int control) {
    for (int radio : {kFirst, kSecond, kThird})
      EXPECT_EQ(Checked(radio), radio == control) << "radio box " << radio;
  }
};

// The focus starts in kNumber, so the first click takes it away and logs "lost number" ahead of
// the click itself. The second click moves between radio boxes, which log no loss.
TEST_F(NavigationTest, ClickChecksTheBoxAndClearsTheOthers) {
  Click(backend, kThird);
  ExpectOnlyChecked(kThird);
  Click(backend, kSecond);
  ExpectOnlyChecked(kSecond);
  EXPECT_EQ(Entries(), (Log{"lost number", "clicked third", "clicked second"}));
}

// kFirst is checked from the start, so neither click changes a state, yet the routine runs both
// times.
TEST_F(NavigationTest, ClickOnTheCheckedBoxRaisesClickedAgain) {
  Click(backend, kFirst);
  Click(backend, kFirst);
  ExpectOnlyChecked(kFirst);
  EXPECT_EQ(Entries(), (Log{"lost number", "clicked first", "clicked first done", "clicked first",
                            "clicked first done"}));
}

TEST_F(NavigationTest, RoutineSeesTheNewCheck) {
  bool sawChecked = false;
  TheJournal().duringFirstClick = [&] {
    sawChecked =
        toolkit::IsControlChecked({0, kFirst}) == 1 && toolkit::IsControlChecked({0, kThird}) == 0;
  };
  // Moves the check away first. With kFirst still checked from the start, the routine would see
  // the expected state even if it ran before the update.
  Click(backend, kThird);
  Click(backend, kFirst);
  EXPECT_TRUE(sawChecked);
}

TEST_F(NavigationTest, SpaceBarClicksTheFocusedRadioBox) {
  Press(backend, Key::kTab);
  Press(backend, Key::kTab);  // on the second radio box
  toolkit::memory::Type(backend, " ");
  ExpectOnlyChecked(kSecond);
  EXPECT_EQ(Entries(), (Log{"lost number", "clicked second"}));
}

// The order is number, first, second, third, plain. Six presses forward pass the end once and stop
// on kFirst; going back from there passes the start, from kNumber to kPlain.
TEST_F(NavigationTest, TabWalksTheKeyboardOrderAndWraps) {
  const int forward[] = {kFirst, kSecond, kThird, kPlain, kNumber, kFirst};
  for (int expected : forward) {
    Press(backend, Key::kTab);
    EXPECT_EQ(backend.Window(0).focused, expected);
  }
  const int backward[] = {kNumber, kPlain, kThird};
  for (int expected : backward) {
    Press(backend, Key::kTab, kShift);
    EXPECT_EQ(backend.Window(0).focused, expected);
  }
}

// With no control focused, Tab enters at the head of the order and Shift+Tab at its tail. The
// focus is cleared again in between because the first key has moved it.
TEST_F(NavigationTest, TabFromTheWindowItselfGoesToTheEnds) {
  backend.FocusControl(0, toolkit::kNoControl);
  EXPECT_TRUE(toolkit::ReportKey(0, toolkit::kNoControl, Key::kTab, {}));
  EXPECT_EQ(backend.Window(0).focused, kNumber);
  backend.FocusControl(0, toolkit::kNoControl);
  EXPECT_TRUE(toolkit::ReportKey(0, toolkit::kNoControl, Key::kTab, kShift));
  EXPECT_EQ(backend.Window(0).focused, kPlain);
}

// Tab moves the focus to the second box but leaves the check on the first, unlike the arrow keys.
TEST_F(NavigationTest, TabMovesNoCheck) {
  Press(backend, Key::kTab);
  Press(backend, Key::kTab);
  ExpectOnlyChecked(kFirst);
}

// A false result from ReportKey hands the key back to the platform. Shift+Tab is not in the list
// because the window does answer it.
TEST_F(NavigationTest, OtherModifiersLeaveKeysToThePlatform) {
  struct Combination {
    Key key;
    Modifiers modifiers;
  };
  const Combination ignored[] = {
      {Key::kTab, kCtrl},    {Key::kTab, kAlt},     {Key::kTab, kShiftCtrl}, {Key::kEscape, kShift},
      {Key::kEscape, kCtrl}, {Key::kRight, kShift}, {Key::kRight, kAlt},     {Key::kEnter, kCtrl},
  };
  // On the last box a Right wrongly taken would wrap and check kFirst, which the checks below
  // would notice.
  Click(backend, kThird);
  Entries().clear();
  for (const Combination& c : ignored)
    EXPECT_FALSE(toolkit::ReportKey(0, kThird, c.key, c.modifiers)) << int(c.key);
  EXPECT_EQ(backend.Window(0).focused, kThird);
  ExpectOnlyChecked(kThird);
  EXPECT_TRUE(Entries().empty());
  EXPECT_NE(backend.Window(0).description, nullptr);
}

// The routine runs after the check has moved but before the focus has, so code in it still finds
// the old box focused.
TEST_F(NavigationTest, ArrowChecksRaisesClickedThenMovesTheFocus) {
  Click(backend, kThird);
  Entries().clear();
  // A starting value other than kThird, so the test fails if the routine never runs.
  int focusDuringClick = -2;
  TheJournal().duringFirstClick = [&] { focusDuringClick = backend.Window(0).focused; };
  Press(backend, Key::kRight);  // wraps from the last box to the first
  ExpectOnlyChecked(kFirst);
  EXPECT_EQ(focusDuringClick, kThird);
  EXPECT_EQ(backend.Window(0).focused, kFirst);
  EXPECT_EQ(Entries(), (Log{"clicked first", "clicked first done"}));
}

TEST_F(NavigationTest, ArrowsWalkTheGroupBothWays) {
  struct Move {
    Key key;
    int to;
  };
  // Left and Up go back, Right and Down go forward, and both directions wrap. Each move starts
  // where the one before it ended: Left from kFirst lands on kThird, Up then on kSecond.
  const Move moves[] = {{Key::kLeft, kThird},
                        {Key::kUp, kSecond},
                        {Key::kDown, kThird},
                        {Key::kRight, kFirst},
                        {Key::kDown, kSecond}};
  Click(backend, kFirst);
  for (const Move& move : moves) {
    Press(backend, move.key);
    ExpectOnlyChecked(move.to);
    EXPECT_EQ(backend.Window(0).focused, move.to);
  }
}

TEST_F(NavigationTest, ArrowsInAnEditBoxMoveItsCaret) {
  toolkit::memory::Type(backend, "12");
  // Reporting the key changes nothing by itself; the box acts on it when the toolkit declines it.
  // After "12" the caret is at 2, and the one real press brings it to 1.
  EXPECT_FALSE(toolkit::ReportKey(0, kNumber, Key::kLeft, {}));
  Press(backend, Key::kLeft);
  EXPECT_EQ(backend.State(kNumber).selectionEnd, 1);
  ExpectOnlyChecked(kFirst);
}

// True means the key is used up, so the platform does not act on it either.
TEST_F(NavigationTest, EnterAndF1AreTakenAndDoNothing) {
  for (int control : {int{kNumber}, int{kSecond}, toolkit::kNoControl}) {
    EXPECT_TRUE(toolkit::ReportKey(0, control, Key::kEnter, {}));
    EXPECT_TRUE(toolkit::ReportKey(0, control, Key::kF1, {}));
  }
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(backend.Window(0).focused, kNumber);
  EXPECT_NE(backend.Window(0).description, nullptr);
}

TEST_F(NavigationTest, EscClosesFromAnyControl) {
  for (int control : {int{kNumber}, int{kThird}, int{kPlain}, toolkit::kNoControl}) {
    // Esc destroys the window, so each round needs a new one and an empty journal. The control
    // passed to ReportKey need not be the focused one.
    SetUp();
    EXPECT_TRUE(toolkit::ReportKey(0, control, Key::kEscape, {}));
    EXPECT_TRUE(backend.Window(0).destroyed);
    EXPECT_TRUE(backend.quitRequested);
    // Closing logs no "lost number", although kNumber has the focus.
    EXPECT_EQ(Entries(), (Log{"close request", "being destroyed"}));
  }
}

TEST_F(NavigationTest, CloseButtonClosesAsEscDoes) {
  toolkit::memory::ClickCloseButton(backend);
  EXPECT_TRUE(backend.Window(0).destroyed);
  EXPECT_TRUE(backend.quitRequested);
  EXPECT_EQ(Entries(), (Log{"close request", "being destroyed"}));
}

// Deactivation leaves no control focused, so the toolkit has to remember the control to return to.
TEST_F(NavigationTest, ActivationReturnsTheFocusToWhereItWas) {
  Click(backend, kSecond);
  toolkit::memory::Deactivate(backend);
  EXPECT_EQ(backend.Window(0).focused, toolkit::kNoControl);
  toolkit::memory::Activate(backend);
  EXPECT_EQ(backend.Window(0).focused, kSecond);
}

// No control has the focus when the window is deactivated, so there is none to go back to and
// kNumber, the head of the order, gets it.
TEST_F(NavigationTest, FirstActivationFocusesTheFirstOfTheKeyboardOrder) {
  backend.FocusControl(0, toolkit::kNoControl);
  toolkit::memory::Deactivate(backend);
  toolkit::memory::Activate(backend);
  EXPECT_EQ(backend.Window(0).focused, kNumber);
}

// The keys must keep reaching a control: the focus never stays on, nor goes back to, one that is
// disabled, and Tab passes it by.
TEST_F(NavigationTest, TheFocusLeavesADisabledControlAlongTheKeyboardOrder) {
  Click(backend, kThird);
  // kThird has the focus when it is disabled, so the focus moves on to the next in the order,
  // kPlain. Shift+Tab from there skips kThird and reaches kSecond.
  toolkit::SetControlEnabled({0, kThird}, false);
  EXPECT_EQ(backend.Window(0).focused, kPlain);
  Press(backend, Key::kTab, kShift);
  EXPECT_EQ(backend.Window(0).focused, kSecond);

  toolkit::SetControlEnabled({0, kThird}, true);
  Press(backend, Key::kTab);
  toolkit::memory::Deactivate(backend);
  // Disabled while the window is inactive, so activation finds that the control to return to
  // cannot take the focus and goes on to the one after it.
  toolkit::SetControlEnabled({0, kThird}, false);
  toolkit::memory::Activate(backend);
  EXPECT_EQ(backend.Window(0).focused, kPlain);

  // kThird is already disabled. kPlain holds the focus and comes last, so when its turn comes no
  // enabled control is left and the focus stays.
  for (int control : {kNumber, kFirst, kSecond, kPlain})
    toolkit::SetControlEnabled({0, control}, false);
  EXPECT_EQ(backend.Window(0).focused, kPlain) << "no control left to take it";
}

}  // namespace
}  // namespace toolkit_tests

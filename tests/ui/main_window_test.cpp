/*
 * Checks the main window's description as plain data, without creating a window: MainWindow()
 * supplies the controls and the caption, MainWindowBindings() the events. Several tests look a
 * control up through Described, which takes the enumerator's number as an index, so they depend on
 * the order of the list; a separate test holds that order to kControlNames. Nothing is changed, so
 * the tests can run in any order.
 */
#include "ui/main_window.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "convert/cp936_literal.h"
#include "tests/support/control_names.h"
#include "ui/events.h"
#include "ui/main_window_controls.h"

namespace {

using toolkit::ControlKind;

// The index is not checked: a control inserted into the list without an enumerator at the same
// position makes this return a neighbour's description.
const toolkit::ControlDescription& Described(MainWindowControl control) {
  return MainWindow().controls[static_cast<std::size_t>(control)];
}

TEST(MainWindowTest, ControlsStandInTheOrderOfTheirNames) {
  // An ASSERT, because the loop indexes the controls by the length of kControlNames and would read
  // past the end of a shorter list.
  ASSERT_EQ(MainWindow().controls.size(), std::size(kControlNames));
  for (std::size_t i = 0; i < std::size(kControlNames); ++i) {
    EXPECT_STREQ(MainWindow().controls[i].name, kControlNames[i]);
  }
}

TEST(MainWindowTest, KeyboardOrderVisitsTheBoxesOnly) {
  std::vector<std::string> order;
  for (const toolkit::ControlDescription& control : MainWindow().controls) {
    if (control.inKeyboardOrder) order.push_back(control.name);
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"编辑框1", "单选框1", "单选框2", "单选框3", "编辑框2"}));
}

TEST(MainWindowTest, NoTwoControlsOverlap) {
  // The comparisons are strict, so rectangles that merely touch pass: with a spanning 0 to 10 and
  // b starting at 10, 10 < 10 is false.
  const auto overlap = [](toolkit::Rect a, toolkit::Rect b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  const auto& controls = MainWindow().controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(overlap(controls[i].rect, controls[j].rect))
          << controls[i].name << " and " << controls[j].name;
    }
  }
}

TEST(MainWindowTest, StartStateShowsThePromptAnd24Checked) {
  EXPECT_EQ(Described(MainWindowControl::标签2).text, Cp936("请输入透支金额"));
  EXPECT_STREQ(Described(MainWindowControl::标签5).text, "");
  EXPECT_FALSE(Described(MainWindowControl::单选框1).checked);
  EXPECT_FALSE(Described(MainWindowControl::单选框2).checked);
  EXPECT_TRUE(Described(MainWindowControl::单选框3).checked);
  EXPECT_EQ(MainWindow().caption, Cp936("云岚信用卡步步安分期"));
}

TEST(MainWindowTest, SummaryLabelsAskForArialAndWrap) {
  for (MainWindowControl label : {MainWindowControl::标签2, MainWindowControl::标签5}) {
    const toolkit::ControlDescription& described = Described(label);
    EXPECT_STREQ(described.font.face, "Arial");
    EXPECT_EQ(described.font.height, 12);
    EXPECT_EQ(described.font.pitchAndFamily, 0x22);
    EXPECT_TRUE(described.wordWrap && described.sunkenEdge);
  }
  for (MainWindowControl box : {MainWindowControl::编辑框1, MainWindowControl::编辑框2}) {
    EXPECT_TRUE(Described(box).numberInput);
    EXPECT_EQ(Described(box).font.face, nullptr);
    EXPECT_NE(Described(box).accessibleName, nullptr);
  }
}

// The plan reads the repaid instalments as a count, so leaving that box must keep the count; the
// amount is only ever read as a value.
TEST(MainWindowTest, OnlyTheRepaidBoxIsReadAsACount) {
  EXPECT_EQ(Described(MainWindowControl::编辑框1).numberReading, toolkit::NumberReading::kValue);
  EXPECT_EQ(Described(MainWindowControl::编辑框2).numberReading,
            toolkit::NumberReading::kValueAndCount);
}

// The events the window reacts to; what each does is played in the scenarios on every backend.
TEST(MainWindowTest, SixBindingsOnly) {
  EXPECT_EQ(MainWindowBindings().size(), 6u);
}

}  // namespace

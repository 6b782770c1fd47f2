/*
 * Checks the main window first as plain data, then by its behaviour. The data tests read the
 * description that MainWindow() gives, without raising events. The event tests look up a bound
 * routine and run it against test_window, which holds the box texts and the checked term and
 * counts how often each label's text is set. Each step there changes the input first and raises
 * the event afterwards, and the counts add up within a test.
 */
#include "ui/main_window.h"

#include <string>
#include <vector>

#include "tests/calc/calc_fixture.h"
#include "ui/events.h"

namespace {

using toolkit::ControlKind;

// A Control's value serves as its index in controls, so the enumeration and the description must
// keep the same order. The index is not checked against the size.
const toolkit::ControlDescription& Described(Control control) {
  return MainWindow().controls[static_cast<std::size_t>(control)];
}

TEST(MainWindowTest, ControlsStandInTheOrderOfTheirNames) {
  const char* const names[] = {"编辑框1", "标签1", "单选框1", "单选框2", "单选框3",
                               "标签2",   "标签3", "编辑框2", "标签4",   "标签5"};
  // The sizes must agree before the loop, which indexes controls by the length of names.
  ASSERT_EQ(MainWindow().controls.size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_STREQ(MainWindow().controls[i].name, names[i]);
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
  const auto overlap = [](toolkit::Rect a, toolkit::Rect b) {
    // The comparisons are strict, so controls that merely touch do not overlap: with a left edge
    // at 0 and a width of 10, a neighbour starting at 10 passes.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  const auto& controls = MainWindow().controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // Starting at i + 1 takes each pair once and never compares a control with itself.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(overlap(controls[i].rect, controls[j].rect))
          << controls[i].name << " and " << controls[j].name;
    }
  }
}

TEST(MainWindowTest, StartStateShowsThePromptAnd24Checked) {
  EXPECT_STREQ(Described(Control::标签2).text,
               "\xC7\xEB\xCA\xE4\xC8\xEB\xCD\xB8\xD6\xA7\xBD\xF0\xB6\xEE");  // 请输入透支金额
  EXPECT_STREQ(Described(Control::标签5).text, "");
  EXPECT_FALSE(Described(Control::单选框1).checked);
  EXPECT_FALSE(Described(Control::单选框2).checked);
  EXPECT_TRUE(Described(Control::单选框3).checked);
  EXPECT_STREQ(MainWindow().caption,
               "\xD4\xC6\xE1\xB0\xD0\xC5\xD3\xC3\xBF\xA8\xB2\xBD\xB2\xBD\xB0\xB2\xB7\xD6\xC6\xDA");
}

TEST(MainWindowTest, SummaryLabelsAskForArialAndWrap) {
  for (Control label : {Control::标签2, Control::标签5}) {
    const toolkit::ControlDescription& described = Described(label);
    EXPECT_STREQ(described.font.face, "Arial");
    EXPECT_EQ(described.font.height, 12);
    EXPECT_EQ(described.font.pitchAndFamily, 0x22);
    EXPECT_TRUE(described.wordWrap && described.sunkenEdge);
  }
  for (Control box : {Control::编辑框1, Control::编辑框2}) {
    EXPECT_TRUE(Described(box).numberInput);
    // Unlike the summary labels, the boxes name no font face.
    EXPECT_EQ(Described(box).font.face, nullptr);
    EXPECT_NE(Described(box).accessibleName, nullptr);
  }
}

// Runs the routine bound to an event, as the toolkit does.
void Raise(int control, int event) {
  for (const toolkit::Binding& binding : MainWindow().bindings) {
    // The first matching binding ends the search, so a second one for the same control and event
    // would not run.
    if (binding.control == control && binding.event == event) return binding.routine();
  }
  // FAIL returns from this helper only: the calling test is marked as failed but carries on.
  FAIL() << "no binding for control " << control << " event " << event;
}

// The form for named controls; the window itself is passed as an int, through the form above.
void Raise(Control control, int event) {
  Raise(static_cast<int>(control), event);
}

class EventsTest : public CalcTest {};

TEST_F(EventsTest, SixBindingsOnly) {
  EXPECT_EQ(MainWindowBindings().size(), 6u);
  // Creating the window must leave both summaries untouched.
  Raise(toolkit::kWindowItself, toolkit::kWindowCreated);
  EXPECT_EQ(test_window::TextsSet(Control::标签2), 0);
  EXPECT_EQ(test_window::TextsSet(Control::标签5), 0);
}

// Both summaries always describe the same plan: a new term redoes the remaining figures too.
TEST_F(EventsTest, RecalculationRedoesBothSummaries) {
  // Three of 24 instalments are repaid, which leaves 21, and 21 × 4.89 = 102.69.
  const std::string remaining21 =
      "\xCA\xA3\xD3\xE0\xB7\xD6\xC6\xDA\xA3\xBA"
      "21\r\n"
      "\xCA\xA3\xD3\xE0\xBB\xB9\xBF\xEE\xD7\xDC\xB6\xEE\xA3\xBA"
      "102.69";
  test_window::CheckTerm(Control::单选框1);
  test_window::SetText(Control::编辑框1, "100");
  Raise(Control::编辑框1, toolkit::kEditContentChanged);
  test_window::SetText(Control::编辑框2, "3");
  Raise(Control::编辑框2, toolkit::kEditContentChanged);
  // The amount feeds both summaries, the repaid count only the second, hence one and two.
  EXPECT_EQ(test_window::TextsSet(Control::标签2), 1);
  EXPECT_EQ(test_window::TextsSet(Control::标签5), 2);

  // The new term is checked before the click is raised, so that the routine finds it in place.
  test_window::CheckTerm(Control::单选框3);
  Raise(Control::单选框3, toolkit::kRadioClicked);
  EXPECT_EQ(test_window::TextsSet(Control::标签2), 2);
  EXPECT_EQ(test_window::Text(Control::标签5), remaining21);

  // These clicks leave the checked term as it is, yet each still sets both labels once: 2 + 2 = 4
  // and 3 + 2 = 5.
  for (Control box : {Control::单选框1, Control::单选框2}) Raise(box, toolkit::kRadioClicked);
  EXPECT_EQ(test_window::TextsSet(Control::标签2), 4);
  EXPECT_EQ(test_window::TextsSet(Control::标签5), 5);
}

}  // namespace

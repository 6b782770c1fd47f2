// The window's behaviour, as the user meets it, written once as data for every backend.
#include <array>
#include <span>

#include "tests/scenarios/expected_texts.h"
#include "tests/scenarios/scenario.h"
#include "tests/scenarios/steps.h"

namespace scenarios {
namespace {

using namespace steps;

using toolkit::Key;
using toolkit::Modifiers;
using C = MainWindowControl;

// The zero counts show that opening the window does not pass for a recalculation: the prompt is
// there because nothing has been computed yet.
constexpr Step kFirstState[] = {
    Text(C::标签2, texts::kPrompt),
    Text(C::标签5, ""),
    Text(C::编辑框1, ""),
    Text(C::编辑框2, ""),
    Text(C::标签1, texts::kYuan),
    Text(C::标签3, texts::kRepaid),
    Text(C::标签4, texts::kInstalments),
    Checked(C::单选框3),
    Focus(C::编辑框1),
    Recalcs(0),
    RemainingSets(0),
};

// A count covers only what happened since the previous check: 1 for the first character, then 2
// for the next two. RemainingSets is first checked at the end and so covers all 3.
constexpr Step kTyping100[] = {
    Type("1"),
    Recalcs(1),
    Text(C::标签2, texts::kAmount1Term24),
    Type("00"),
    Recalcs(2),
    Text(C::编辑框1, "100"),
    Text(C::标签2, texts::kAmount100Term24),
    // Every recalculation redoes the remaining summary, empty while 编辑框2 is.
    RemainingSets(3),
    Text(C::标签5, ""),
};

// Refused characters cause no change at all: the x leaves the prompt standing, and the letter, the
// plus sign and the space after the 1 leave the box as it was.
constexpr Step kTypedLetter[] = {
    Type("x"),  Recalcs(0),  Text(C::编辑框1, ""), Text(C::标签2, texts::kPrompt), Type("1"),
    Recalcs(1), Type("a+ "), Recalcs(0),           Text(C::编辑框1, "1"),
};

// Six typed characters give six recalculations. Leaving rewrites the text, which is one more
// change and so a seventh, although the amount and the summary stay the same.
constexpr Step kLeave100_50[] = {
    Type("100.50"),
    Recalcs(6),
    Text(C::标签2, texts::kAmount100_5Term24),
    Leave(),
    Text(C::编辑框1, "100.5"),
    Recalcs(1),
    Text(C::标签2, texts::kAmount100_5Term24),
    Focus(C::单选框1),
    Checked(C::单选框3),
};

// A text that is already tidy is not written back, so leaving adds nothing to either count; the 3
// remaining sets all come from typing.
constexpr Step kLeaveTidy100[] = {
    Type("100"), Recalcs(3), Leave(), Text(C::编辑框1, "100"), Recalcs(0), RemainingSets(3),
};

// The value is unchanged, but the text differs from its tidy form, and that alone brings the
// rewrite and its recalculation.
constexpr Step kLeave007[] = {
    Type("007"), Recalcs(3), Leave(), Text(C::编辑框1, "7"), Recalcs(1),
};

// Eight characters with the point, hence 8. Six significant digits would turn the amount into
// 12345.7.
constexpr Step kLeaveKeepsSevenDigits[] = {
    Type("12345.67"), Recalcs(8), Leave(), Text(C::编辑框1, "12345.67"), Recalcs(0),
};

// Six significant digits would give an exponent here; the box must keep all seven.
constexpr Step kLeaveKeepsMillions[] = {
    Type("1234567"), Recalcs(7), Leave(), Text(C::编辑框1, "1234567"), Recalcs(0),
};

// The amount is read as a single-precision value only: 16777216 is the amount 16777217 stands for.
constexpr Step kLeaveNearestSingle[] = {
    Type("16777217"), Recalcs(8), Leave(), Text(C::编辑框1, "16777216"), Recalcs(1),
};

// A paste is one change however many characters it brings, hence 1 and not 3. The full-width
// digits already count as 100 before the box is left; leaving only rewrites them in ASCII.
constexpr Step kPastedFullWidth[] = {
    Paste(texts::kFullWidth100), Recalcs(1), Text(C::标签2, texts::kAmount100Term24), Leave(),
    Text(C::编辑框1, "100"),     Recalcs(1), Text(C::标签2, texts::kAmount100Term24),
};

// 1e39 is above the largest single-precision value, about 3.4e38, so the amount is infinite. Its
// text is kept on leaving, with no recalculation.
constexpr Step kPastedInfinity[] = {
    Paste("1e39"),
    Recalcs(1),
    Text(C::标签2, texts::kInfiniteTerm24),
    Leave(),
    Text(C::编辑框1, "1e39"),
    Recalcs(0),
};

// A zero, a lone minus and a lone point all read as 0 and are cleared on leaving. Clearing is a
// change too, so each costs a second recalculation, and the summary shows zeros instead of going
// back to the prompt.
constexpr Step kLeaveZeroMinusPoint[] = {
    Type("0"),
    Recalcs(1),
    Leave(),
    Text(C::编辑框1, ""),
    Recalcs(1),
    Text(C::标签2, texts::kAmount0Term24),
    Click(C::编辑框1),
    Type("-"),
    Recalcs(1),
    Leave(),
    Text(C::编辑框1, ""),
    Recalcs(1),
    Click(C::编辑框1),
    Type("."),
    Recalcs(1),
    Leave(),
    Text(C::编辑框1, ""),
    Recalcs(1),
    Text(C::标签2, texts::kAmount0Term24),
};

// Nothing is written into a box that is already empty, so the prompt survives; compare the cleared
// zero above, which ends with a summary of zeros.
constexpr Step kLeaveEmpty[] = {
    Leave(),
    Text(C::编辑框1, ""),
    Recalcs(0),
    Text(C::标签2, texts::kPrompt),
};

// The filter that drops typed letters does not apply to a paste: abc gets in and reads as 0 until
// leaving clears it.
constexpr Step kPastedLetters[] = {
    Paste("abc"),
    Recalcs(1),
    Text(C::编辑框1, "abc"),
    Text(C::标签2, texts::kAmount0Term24),
    Leave(),
    Text(C::编辑框1, ""),
    Recalcs(1),
    Text(C::标签2, texts::kAmount0Term24),
};

constexpr Step kClickWhileUntidy[] = {
    Type("100.50"),
    Recalcs(6),
    Click(C::单选框1),
    // One recalculation for the rewritten amount as the box loses the focus, one for the click.
    Text(C::编辑框1, "100.5"),
    Recalcs(2),
    Checked(C::单选框1),
    Text(C::标签2, texts::kAmount100_5Term12),
    Focus(C::单选框1),
};

// A click on a radio box recomputes even if it was already checked, so each of the three clicks
// expects 1. The first also takes the focus from the amount, but 100 is tidy and adds nothing.
constexpr Step kClickChecked[] = {
    Type("100"),
    Recalcs(3),
    Click(C::单选框3),
    Recalcs(1),
    Checked(C::单选框3),
    Text(C::标签2, texts::kAmount100Term24),
    Click(C::单选框1),
    Recalcs(1),
    Checked(C::单选框1),
    Click(C::单选框1),
    Recalcs(1),
    Checked(C::单选框1),
    Text(C::标签2, texts::kAmount100Term12),
};

// Three Tabs pass 单选框1 and 单选框2 without checking them, so the 3 recalculations are the typed ones.
// Right from the last box wraps to the first, and Left wraps back.
constexpr Step kArrowKeys[] = {
    Type("100"),
    Press(Key::kTab),
    Press(Key::kTab),
    Press(Key::kTab),
    Focus(C::单选框3),
    Recalcs(3),
    Checked(C::单选框3),
    Press(Key::kRight),
    Checked(C::单选框1),
    Recalcs(1),
    Focus(C::单选框1),
    Text(C::标签2, texts::kAmount100Term12),
    Press(Key::kLeft),
    Checked(C::单选框3),
    Recalcs(1),
    Focus(C::单选框3),
    Text(C::标签2, texts::kAmount100Term24),
};

// Each radio box is a tab stop of its own, and the order wraps at both ends: Tab from 编辑框2 reaches
// 编辑框1, and Shift+Tab goes back.
constexpr Step kTabOrder[] = {
    Press(Key::kTab),
    Focus(C::单选框1),
    Press(Key::kTab),
    Focus(C::单选框2),
    Press(Key::kTab),
    Focus(C::单选框3),
    Press(Key::kTab),
    Focus(C::编辑框2),
    Press(Key::kTab),
    Focus(C::编辑框1),
    PressShift(Key::kTab),
    Focus(C::编辑框2),
    PressShift(Key::kTab),
    Focus(C::单选框3),
    // Moving the focus onto a radio box neither checks it nor recomputes.
    Checked(C::单选框3),
    Recalcs(0),
};

// The repaid box redoes only the remaining summary: 3 sets for the amount, 3 for the characters of
// 3.0 and 1 for the rewrite, with no further recalculation. At the end 24 - 3 = 21 instalments are
// left.
constexpr Step kRepaidTidy[] = {
    Type("100"),      Recalcs(3),       RemainingSets(3),  Click(C::编辑框2),
    Type("3.0"),      RemainingSets(3), Leave(),           Text(C::编辑框2, "3"),
    RemainingSets(1), Recalcs(0),       Focus(C::编辑框1), Text(C::标签5, texts::kRemaining21Of100),
};

// A count whose tidy text would read as another count (4294967301 as 4.2949673e+009, which reads
// as 4 where the count was 5) stays as typed, and the remaining summary stays as it was.
constexpr std::array<Step, 9> RepaidCountKept(std::string_view count) {
  // The 3 is for the characters of 100, and each character of the count adds one: 4294967301 has
  // ten, so 13 sets. The steps keep views of count, so it must outlive them, as a string literal
  // does.
  return {Type("100"),      Click(C::编辑框2),
          Type(count),      RemainingSets(static_cast<int>(3 + count.size())),
          Leave(),          Text(C::编辑框2, count),
          RemainingSets(0), Recalcs(3),
          Focus(C::编辑框1)};
}

// 2^32 + 5, which a 32-bit integer would wrap to 5.
constexpr auto kRepaid4294967301 = RepaidCountKept("4294967301");
constexpr auto kRepaid10000000 = RepaidCountKept("10000000");
// The largest 32-bit signed integer; the next count lies beyond it.
constexpr auto kRepaid2147483647 = RepaidCountKept("2147483647");
constexpr auto kRepaid3000000000 = RepaidCountKept("3000000000");
// The smallest 32-bit signed integer. The minus sign is a typed character too: 11 characters, 14
// sets.
constexpr auto kRepaidMinus2147483648 = RepaidCountKept("-2147483648");

// With 3 repaid, the three plans leave 24 - 3 = 21, 12 - 3 = 9 and 18 - 3 = 15 instalments. The
// first set writes an empty text because there is no amount yet. Recalcs(4) is three typed
// characters and one click.
constexpr Step kRemainingFollowsThePlan[] = {
    Click(C::编辑框2),
    Type("3"),
    RemainingSets(1),
    Text(C::标签5, ""),
    Click(C::编辑框1),
    Type("1"),
    Text(C::标签5, texts::kRemaining21Of1),
    Type("00"),
    RemainingSets(3),
    Text(C::标签5, texts::kRemaining21Of100),
    Click(C::单选框1),
    Recalcs(4),
    RemainingSets(1),
    Text(C::标签5, texts::kRemaining9Of100),
    Click(C::单选框2),
    Text(C::标签5, texts::kRemaining15Of100),
};

// With no amount there is nothing to repay: emptying the amount box empties 标签5 too.
constexpr Step kRemainingNeedsAnAmount[] = {
    Type("100"),
    Click(C::编辑框2),
    Type("3"),
    Text(C::标签5, texts::kRemaining21Of100),
    Click(C::编辑框1),
    RemainingSets(4),
    Type("\b\b\b"),
    Text(C::编辑框1, ""),
    Text(C::标签2, texts::kAmount0Term24),
    RemainingSets(3),
    Text(C::标签5, ""),
};

// The text is still 100.50 after Enter, so Enter neither tidies the box nor moves the focus. On a
// radio box it does not check the focused one either.
constexpr Step kEnterAndF1DoNothing[] = {
    Type("100.50"),
    Press(Key::kEnter),
    Press(Key::kF1),
    Recalcs(6),
    Text(C::编辑框1, "100.50"),
    Focus(C::编辑框1),
    Leave(),
    Recalcs(1),
    Press(Key::kEnter),
    Press(Key::kF1),
    Recalcs(0),
    Focus(C::单选框1),
    Checked(C::单选框3),
};

// Shift comes first in Modifiers and Ctrl second; the third flag is off in both.
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kShift{true, false, false};

// Tab, Esc and the arrows with Ctrl, or with Shift (other than Shift+Tab), are the platform's: none
// of them moves the focus, checks a box or closes the window here.
constexpr Step kModifiedKeysAreLeftAlone[] = {
    Type("100.50"),
    Recalcs(6),
    PressWith(Key::kTab, kCtrl),
    Focus(C::编辑框1),
    Recalcs(0),
    PressWith(Key::kEscape, kShift),
    Focus(C::编辑框1),
    Leave(),
    Recalcs(1),
    PressWith(Key::kRight, kCtrl),
    PressWith(Key::kDown, kShift),
    PressWith(Key::kTab, kCtrl),
    Focus(C::单选框1),
    Checked(C::单选框3),
    Recalcs(0),
};

// Each backspace that removes a character is one change. The last one meets an empty box, changes
// nothing and so must not recompute.
constexpr Step kDeletingRecomputes[] = {
    Type("100"),  Recalcs(3), Type("\b"),           Recalcs(1), Text(C::编辑框1, "10"),
    Type("\b\b"), Recalcs(2), Text(C::编辑框1, ""), Type("\b"), Recalcs(0),
};

// Down from 单选框3 wraps to 单选框1 and Up wraps back; the second Up is an ordinary step to 单选框2. Each
// move checks the box it reaches and recomputes once.
constexpr Step kUpAndDownWrap[] = {
    Type("100"), Press(Key::kTab),  Press(Key::kTab),    Press(Key::kTab),
    Recalcs(3),  Press(Key::kDown), Checked(C::单选框1), Focus(C::单选框1),
    Recalcs(1),  Press(Key::kUp),   Checked(C::单选框3), Focus(C::单选框3),
    Recalcs(1),  Press(Key::kUp),   Checked(C::单选框2), Focus(C::单选框2),
    Recalcs(1),
};

// The space goes to the focused radio box and acts as a click, so the second one recomputes
// although the box is already checked.
constexpr Step kSpaceBarClicks[] = {
    Type("100.50"),    Recalcs(6),          Leave(),
    Recalcs(1),        Type(" "),           Checked(C::单选框1),
    Focus(C::单选框1), Recalcs(1),          Text(C::标签2, texts::kAmount100_5Term12),
    Type(" "),         Checked(C::单选框1), Recalcs(1),
};

// Every recalculation also sets the remaining summary: 6 typed characters and 1 rewrite make the
// 7, and the 3 characters of 3.0 add the rest.
constexpr Step kShiftTabTidiesBothBoxes[] = {
    Type("100.50"),
    Recalcs(6),
    PressShift(Key::kTab),
    Text(C::编辑框1, "100.5"),
    Recalcs(1),
    Focus(C::编辑框2),
    Type("3.0"),
    RemainingSets(7 + 3),
    PressShift(Key::kTab),
    Text(C::编辑框2, "3"),
    RemainingSets(1),
    Focus(C::单选框3),
    Recalcs(0),
};

// The tidy-up hangs on losing the focus, not on a key: a click on the other box brings the same
// single rewrite as Tab.
constexpr Step kClickOnAnotherBoxTidies[] = {
    Type("100.50"),
    Recalcs(6),
    Click(C::编辑框2),
    Text(C::编辑框1, "100.5"),
    Recalcs(1),
    Focus(C::编辑框2),
    // A label never takes the focus.
    Click(C::标签2),
    Focus(C::编辑框2),
};

// Esc is pressed while the box still holds the untidy 3.0, which must not keep the window from
// closing.
constexpr Step kEscClosesFromTheRepaidBox[] = {
    Click(C::编辑框2),
    Type("3.0"),
    Press(Key::kEscape),
    Closed(),
};

template <std::size_t N>
constexpr std::array<char, N> Sevens() {
  std::array<char, N> digits{};
  for (char& digit : digits) digit = '7';
  return digits;
}
// Beyond the limit; Wine's edit box takes time quadratic in a one-line text, so not far.
constexpr auto kHugePaste = Sevens<33000>();
// The array has no terminating zero, so the length has to be given.
constexpr std::string_view kPasted(kHugePaste.data(), kHugePaste.size());
// The part a full box keeps: of 33000 characters the last 233 are cut. The array must stay longer
// than the limit, or nothing would be cut.
constexpr std::string_view kHeld(kHugePaste.data(), toolkit::kEditBoxMaxLength);

// An edit box holds 32767 characters at most: a paste is cut there, and a key typed into the
// full box is refused. (Whether the platform reports the refused key as a change is its own.)
constexpr Step kPasteCutAtTheLimit[] = {
    Paste(kPasted), Recalcs(1), Text(C::编辑框1, kHeld), Type("1"), Text(C::编辑框1, kHeld),
};

constexpr Step kEscCloses[] = {Press(Key::kEscape), Closed()};

// Two Tabs from the amount box put the focus on 单选框2.
constexpr Step kEscClosesFromARadioBox[] = {
    Type("5"), Press(Key::kTab), Press(Key::kTab), Press(Key::kEscape), Closed(),
};

// A step list is played only if it has a row here. The name identifies the scenario to the
// runners, so keep each one distinct.
constexpr Scenario kScenarios[] = {
    {"first state", kFirstState},
    {"typing 100 recomputes three times", kTyping100},
    {"a typed letter is dropped", kTypedLetter},
    {"leaving after 100.50 rewrites 100.5", kLeave100_50},
    {"leaving after 100 rewrites nothing", kLeaveTidy100},
    {"leaving after 007 rewrites 7", kLeave007},
    {"leaving after 12345.67 keeps it", kLeaveKeepsSevenDigits},
    {"leaving after 1234567 keeps it", kLeaveKeepsMillions},
    {"leaving after 16777217 rewrites 16777216", kLeaveNearestSingle},
    {"pasted full-width 100 becomes 100", kPastedFullWidth},
    {"pasted 1e39 stays", kPastedInfinity},
    {"leaving after 0, - or . empties the box", kLeaveZeroMinusPoint},
    {"leaving the empty box changes nothing", kLeaveEmpty},
    {"pasted abc recomputes, leaving empties it", kPastedLetters},
    {"click while the amount is 100.50: tidy-up, then the click", kClickWhileUntidy},
    {"clicking the checked box recomputes", kClickChecked},
    {"arrow keys check, recompute, then move the focus", kArrowKeys},
    {"Tab and Shift+Tab order", kTabOrder},
    {"leaving the repaid box after 3.0 rewrites 3", kRepaidTidy},
    {"leaving the repaid box after 4294967301 keeps it", kRepaid4294967301},
    {"leaving the repaid box after 10000000 keeps it", kRepaid10000000},
    {"leaving the repaid box after 2147483647 keeps it", kRepaid2147483647},
    {"leaving the repaid box after 3000000000 keeps it", kRepaid3000000000},
    {"leaving the repaid box after -2147483648 keeps it", kRepaidMinus2147483648},
    {"the remaining summary follows every recalculation", kRemainingFollowsThePlan},
    {"emptying the amount empties the remaining summary", kRemainingNeedsAnAmount},
    {"Enter and F1 do nothing", kEnterAndF1DoNothing},
    {"keys with Ctrl or Shift are left to the platform", kModifiedKeysAreLeftAlone},
    {"deleting recomputes", kDeletingRecomputes},
    {"Up and Down walk the group and wrap", kUpAndDownWrap},
    {"the space bar clicks the focused radio box", kSpaceBarClicks},
    {"Shift+Tab tidies each box it leaves", kShiftTabTidiesBothBoxes},
    {"clicking the other box tidies the amount", kClickOnAnotherBoxTidies},
    {"a paste is cut at the edit box's limit", kPasteCutAtTheLimit},
    {"Esc closes", kEscCloses},
    {"Esc closes from a radio box", kEscClosesFromARadioBox},
    {"Esc closes from the repaid box", kEscClosesFromTheRepaidBox},
};

}  // namespace

// The span points at arrays that live as long as the program, so runners may keep the scenarios
// without copying their steps.
std::span<const Scenario> AllScenarios() {
  return kScenarios;
}

}  // namespace scenarios

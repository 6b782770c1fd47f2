#include "ui/main_window.h"

#include "calc/summary_texts.h"
#include "convert/cp936_literal.h"
#include "ui/events.h"
#include "ui/main_window_controls.h"

namespace {

using toolkit::ControlDescription;
using toolkit::ControlKind;
using toolkit::FontRequest;

// Character height 12 px, normal weight, ANSI character set, stroke output and clip precision,
// draft quality, variable pitch in the Swiss family.
constexpr FontRequest kSummaryFont{"Arial", 12, 400, 0, 3, 2, 1, 0x22};

// The amount is read as a value only; the repaid box as a value and as a count.
constexpr ControlDescription EditBox(const char* name, toolkit::Rect rect,
                                     toolkit::NumberReading reading, const char* accessibleName) {
  return {.kind = ControlKind::kEditBox,
          .name = name,
          .rect = rect,
          .inKeyboardOrder = true,
          .sunkenEdge = true,
          .numberInput = true,
          .numberReading = reading,
          .accessibleName = accessibleName};
}

// A screen reader reads the text as part of what the named box is for.
constexpr ControlDescription FixedLabel(const char* name, toolkit::Rect rect, const char* text,
                                        MainWindowControl names) {
  return {.kind = ControlKind::kLabel,
          .name = name,
          .rect = rect,
          .text = text,
          .labelFor = static_cast<int>(names)};
}

constexpr ControlDescription SummaryLabel(const char* name, toolkit::Rect rect, const char* text) {
  return {.kind = ControlKind::kLabel,
          .name = name,
          .rect = rect,
          .text = text,
          .sunkenEdge = true,
          .wordWrap = true,
          .font = kSummaryFont};
}

constexpr ControlDescription RadioBox(const char* name, toolkit::Rect rect, const char* caption,
                                      bool checked) {
  return {.kind = ControlKind::kRadioBox,
          .name = name,
          .rect = rect,
          .text = caption,
          .checked = checked,
          .inKeyboardOrder = true,
          .wordWrap = true};
}

// In the order of the MainWindowControl enum. The right ends of 标签1, 标签4 and 单选框3 lie beyond
// the client area; only their visible parts show.
constexpr ControlDescription kControls[] = {
    EditBox("编辑框1", {8, 8, 152, 24}, toolkit::NumberReading::kValue, "透支金额，单位为元"),
    FixedLabel("标签1", {168, 8, 40, 32}, "元"_cp936, MainWindowControl::编辑框1),
    RadioBox("单选框1", {8, 40, 64, 24}, "12期"_cp936, false),
    RadioBox("单选框2", {72, 40, 64, 24}, "18期"_cp936, false),
    RadioBox("单选框3", {136, 40, 64, 24}, "24期"_cp936, true),
    SummaryLabel("标签2", {6, 64, 176, 104}, kAmountPrompt),
    FixedLabel("标签3", {8, 172, 40, 32}, "已偿还:"_cp936, MainWindowControl::编辑框2),
    EditBox("编辑框2", {56, 176, 104, 24}, toolkit::NumberReading::kValueAndCount, "已偿还的期数"),
    FixedLabel("标签4", {168, 172, 40, 32}, "期"_cp936, MainWindowControl::编辑框2),
    SummaryLabel("标签5", {6, 208, 176, 56}, ""),
};

}  // namespace

const toolkit::WindowDescription& MainWindow() {
  static const toolkit::WindowDescription window{
      .name = "主窗口",
      .caption = "云岚信用卡步步安分期"_cp936,
      .width = 195,
      .height = 302,
      .escapeCloses = true,
      .iconResource = "DEFAULT_ICON",
      .controls = kControls,
      .bindings = MainWindowBindings(),
      .menu = MainWindowMenu(),
      .shortcuts = MainWindowShortcuts(),
  };
  return window;
}

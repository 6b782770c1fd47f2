#include "ui/details_window.h"

#include "convert/cp936_literal.h"
#include "ui/details.h"

namespace {

using toolkit::Anchor;
using toolkit::ControlDescription;
using toolkit::ControlKind;

// Wide enough for the longest first column (nine Chinese characters at 12 px) so that every
// column of the text lines up.
constexpr int kTabStop = 112;

constexpr int Index(DetailsControl control) {
  return static_cast<int>(control);
}

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::kTextView,
     .name = "明细文本",
     .rect = {8, 8, 8, 44},  // margins to the right and bottom edges
     .inKeyboardOrder = true,
     .accessibleName = "分期明细",
     .anchor = Anchor::kFill,
     .tabStop = kTabStop},
    // The loan box with its label and unit, centred on the buttons' row and left of them; at the
    // least width the label still starts inside the window.
    {.kind = ControlKind::kLabel,
     .name = "贷款利率标签",
     .rect = {364, 34, 76, 24},  // left and top from the right and bottom edges
     .text = "贷款年利率："_cp936,
     .labelFor = Index(DetailsControl::贷款利率框),
     .anchor = Anchor::kBottomRight},
    {.kind = ControlKind::kEditBox,
     .name = "贷款利率框",
     .rect = {284, 34, 64, 24},
     .inKeyboardOrder = true,
     .sunkenEdge = true,
     .numberInput = true,
     .numberReading = toolkit::NumberReading::kValue,
     .accessibleName = "贷款年利率，单位为%",
     .anchor = Anchor::kBottomRight},
    {.kind = ControlKind::kLabel,
     .name = "百分号标签",
     .rect = {216, 34, 16, 24},
     .text = "%",
     .labelFor = Index(DetailsControl::贷款利率框),
     .anchor = Anchor::kBottomRight},
    {.kind = ControlKind::kButton,
     .name = "复制按钮",
     .rect = {192, 36, 88, 28},  // left and top from the right and bottom edges
     .text = "复制"_cp936,
     .inKeyboardOrder = true,
     .anchor = Anchor::kBottomRight},
    {.kind = ControlKind::kButton,
     .name = "另存为按钮",
     .rect = {96, 36, 88, 28},
     .text = "另存为…"_cp936,
     .inKeyboardOrder = true,
     .anchor = Anchor::kBottomRight},
};

constexpr toolkit::Binding kBindings[] = {
    {Index(DetailsControl::贷款利率框), toolkit::kEditContentChanged, RefreshDetails},
    {Index(DetailsControl::复制按钮), toolkit::kButtonClicked, CopyDetails},
    {Index(DetailsControl::另存为按钮), toolkit::kButtonClicked, SaveDetails},
};

}  // namespace

const toolkit::WindowDescription& DetailsWindow() {
  static const toolkit::WindowDescription window{
      .name = "分期明细",
      .caption = "分期明细"_cp936,
      .width = 560,
      .height = 520,
      .escapeCloses = true,
      .iconResource = "DEFAULT_ICON",
      .controls = kControls,
      .bindings = kBindings,
      .resizable = true,
      .minWidth = 380,
      .minHeight = 240,
  };
  return window;
}

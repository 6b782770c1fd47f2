// The term boxes' widget: an automatic radio button whose group is the toolkit's, and what a
// screen reader sees of it.
#pragma once

#include <QRadioButton>

namespace toolkit::qt {

// A click checks it (never clears it), anywhere within its rectangle as native buttons take
// clicks. Clearing the other boxes of the group is the toolkit's, and so is moving among them: an
// arrow key the toolkit left (one pressed with a modifier) goes to the window untouched, where
// Qt's button would move the focus to the next control.
class RadioBox final : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override;
  bool hitButton(const QPoint& position) const override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Lets assistive technology see every radio button of the program as one whose actions are clicks.
// Qt would show a button that is not auto-exclusive as a check box, and its toggle action would
// clear the checked box or check another without the click the toolkit acts on. Installed once;
// later calls do nothing.
void InstallRadioBoxAccessibility();

}  // namespace toolkit::qt

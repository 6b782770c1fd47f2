// Turns what Qt tells about the window and its controls into the toolkit's reports, one for one;
// how the program answers (the keyboard filter, the tidy-up at focus loss, the radio group, the
// keyboard order, Esc) is the toolkit's. One filter object watches the window and every control.
#pragma once

#include <QObject>
#include <vector>

class QKeyEvent;
class QInputMethodEvent;
class QWidget;

namespace toolkit::qt {

class EventTranslator final : public QObject {
 public:
  // Watches the window (the toolkit's number for it) and its controls, indexed as in the window
  // description.
  EventTranslator(int number, QWidget* window, std::vector<QWidget*> controls);

  // From now on nothing is reported: the window is being destroyed.
  void Detach();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int ControlIndex(const QObject* watched) const;
  bool OnKeyPress(int control, const QKeyEvent& key);
  bool OnInputMethod(int control, QInputMethodEvent& input);
  bool OnWindowEvent(QEvent* event);

  int number_;
  QWidget* window_;
  std::vector<QWidget*> controls_;
  bool detached_ = false;
};

}  // namespace toolkit::qt

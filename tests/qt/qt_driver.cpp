#include "tests/qt/qt_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "tests/qt/main_window_fixture.h"
#include "toolkit/qt/cp936_text.h"

namespace qt_tests {
namespace {

// Where the keyboard goes: the focused control, else the window itself.
QWidget* KeyboardTarget() {
  QWidget* focused = QApplication::focusWidget();
  return focused != nullptr ? focused : MainWindowWidget();
}

Qt::Key QtKey(toolkit::Key key, bool shift) {
  switch (key) {
    case toolkit::Key::kTab:
      return shift ? Qt::Key_Backtab : Qt::Key_Tab;
    case toolkit::Key::kEscape:
      return Qt::Key_Escape;
    case toolkit::Key::kEnter:
      return Qt::Key_Return;
    case toolkit::Key::kF1:
      return Qt::Key_F1;
    case toolkit::Key::kLeft:
      return Qt::Key_Left;
    case toolkit::Key::kRight:
      return Qt::Key_Right;
    case toolkit::Key::kUp:
      return Qt::Key_Up;
    case toolkit::Key::kDown:
      return Qt::Key_Down;
    case toolkit::Key::kD:
      return Qt::Key_D;
    case toolkit::Key::kOther:
      break;
  }
  return Qt::Key_Space;
}

Qt::KeyboardModifiers QtModifiers(toolkit::Modifiers modifiers) {
  Qt::KeyboardModifiers held;
  if (modifiers.shift) held |= Qt::ShiftModifier;
  if (modifiers.ctrl) held |= Qt::ControlModifier;
  if (modifiers.alt) held |= Qt::AltModifier;
  return held;
}

}  // namespace

void QtDriver::Type(std::string_view ascii) {
  for (const char character : ascii) {
    QTest::keyClick(KeyboardTarget(), character);
  }
}

void QtDriver::Paste(std::string_view cp936) {
  const QString text = toolkit::qt::FromCp936(cp936);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text);
  QWidget* target = KeyboardTarget();
  if (clipboard->text() != text) {
    // A platform without a clipboard: the box takes the text as a paste would give it.
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->insert(text);
    return;
  }
  // Ctrl+V types the control character 0x16 on X11 and Windows alike; QtTest would send "v".
  const QString controlV(QChar(0x16));
  QTest::sendKeyEvent(QTest::Press, target, Qt::Key_V, controlV, Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Release, target, Qt::Key_V, controlV, Qt::ControlModifier);
}

void QtDriver::Press(toolkit::Key key, toolkit::Modifiers modifiers) {
  QTest::keyClick(KeyboardTarget(), QtKey(key, modifiers.shift), QtModifiers(modifiers));
}

void QtDriver::Click(Control control) {
  QWidget* widget = ControlWidget(control);
  if (widget != nullptr) QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

std::string QtDriver::Text(Control control) {
  return backend_.ControlText(0, static_cast<int>(control));
}

bool QtDriver::Checked(Control control) {
  return backend_.IsChecked(0, static_cast<int>(control));
}

Control QtDriver::Focused() {
  return static_cast<Control>(backend_.FocusedControl(0));
}

int QtDriver::TextsSet(Control control) {
  const auto index = static_cast<std::size_t>(control);
  return index < backend_.textsSet.size() ? backend_.textsSet[index] : 0;
}

bool QtDriver::Closed() {
  return backend_.destroyed && backend_.quitRequested && MainWindowWidget() == nullptr;
}

}  // namespace qt_tests

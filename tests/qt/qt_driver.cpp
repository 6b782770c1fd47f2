#include "tests/qt/qt_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include "tests/qt/main_window_fixture.h"
#include "toolkit/qt/cp936_text.h"
#include "ui/program_windows.h"

namespace qt_tests {
namespace {

// Where the keyboard goes: the focused control, else the window itself.
QWidget* KeyboardTarget() {
  QWidget* focused = QApplication::focusWidget();
  return focused != nullptr ? focused : WindowWidget(kMainWindow);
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
    case toolkit::Key::kC:
      return Qt::Key_C;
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

// What the window system does between two actions of the user: activations, focus changes and
// deletions that Qt delivers later.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click goes to a window the user first brings to the front.
void Activate(QWidget* window) {
  if (window == nullptr || QApplication::activeWindow() == window) return;
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << "the window did not become active";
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
  Settle();
}

void QtDriver::Click(toolkit::ControlRef control) {
  QWidget* widget = ControlWidget(control);
  if (widget == nullptr) return;
  Activate(WindowWidget(control.window));
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  Settle();
}

// A right click asks for the context menu where it lands; a label passes the request on to the
// window. The item is then chosen in the menu that pops up.
void QtDriver::ChooseFromMenu(toolkit::ControlRef on, int item) {
  QWidget* window = WindowWidget(on.window);
  QWidget* target = on.control == toolkit::kNoControl ? window : ControlWidget(on);
  if (target == nullptr) return;
  Activate(window);
  const QPoint at = target->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr || item < 0 || item >= menu->actions().size()) return;
  QAction* action = menu->actions().at(item);
  menu->hide();
  Settle();
  // The offscreen platform gives a popup the activation and leaves it there once it closes; a
  // window system gives it back to the window.
  Activate(window);
  action->trigger();
  Settle();
}

bool QtDriver::IsOpen(int window) {
  return WindowWidget(window) != nullptr;
}

std::string QtDriver::Text(toolkit::ControlRef control) {
  return backend_.ControlText(control.window, control.control);
}

bool QtDriver::Checked(toolkit::ControlRef control) {
  return backend_.IsChecked(control.window, control.control);
}

bool QtDriver::Enabled(toolkit::ControlRef control) {
  const QWidget* widget = ControlWidget(control);
  return widget != nullptr && widget->isEnabled();
}

int QtDriver::Focused(int window) {
  return backend_.FocusedControl(window);
}

// The marked row is the one the view paints on a ground of its own.
int QtDriver::MarkedRow(toolkit::ControlRef control) {
  const auto* table = qobject_cast<const QTableWidget*>(ControlWidget(control));
  if (table == nullptr) return toolkit::kNoRow;
  for (int row = 0; row < table->rowCount(); ++row) {
    const QTableWidgetItem* item = table->item(row, 0);
    if (item != nullptr && item->background().style() != Qt::NoBrush) return row;
  }
  return toolkit::kNoRow;
}

int QtDriver::TextsSet(toolkit::ControlRef control) {
  return backend_.TextsSet(control);
}

bool QtDriver::Closed() {
  return backend_.destroyed && backend_.quitRequested && WindowWidget(kMainWindow) == nullptr;
}

std::string QtDriver::Clipboard() {
  return toolkit::qt::ToCp936(QGuiApplication::clipboard()->text());
}

void QtDriver::AnswerSaveDialog(std::optional<std::filesystem::path> path) {
  backend_.saveDialogAnswer = path ? std::optional(path->string()) : std::nullopt;
}

int QtDriver::MessageBoxes() {
  return static_cast<int>(backend_.messageBoxes.size());
}

}  // namespace qt_tests

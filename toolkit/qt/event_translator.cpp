#include "toolkit/qt/event_translator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringView>
#include <QWidget>
#include <optional>

#include "toolkit/backend.h"

namespace toolkit::qt {
namespace {

std::optional<Key> ToolkitKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Key::kTab;
    case Qt::Key_Escape:
      return Key::kEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::kEnter;
    case Qt::Key_F1:
      return Key::kF1;
    case Qt::Key_Left:
      return Key::kLeft;
    case Qt::Key_Right:
      return Key::kRight;
    case Qt::Key_Up:
      return Key::kUp;
    case Qt::Key_Down:
      return Key::kDown;
    case Qt::Key_C:
      return Key::kC;
    case Qt::Key_D:
      return Key::kD;
    default:
      return std::nullopt;
  }
}

Modifiers ModifiersOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers();
  // Qt turns Shift+Tab into Backtab and may leave Shift out of it.
  return {held.testFlag(Qt::ShiftModifier) || key.key() == Qt::Key_Backtab,
          held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

// Reports each character of a typed text to the keyboard filter; gives those it accepted.
QString AcceptedCharacters(int window, int control, QStringView text) {
  QString accepted;
  for (const char32_t character : text.toUcs4()) {
    if (ReportCharacter(window, control, character))
      accepted.append(QString::fromUcs4(&character, 1));
  }
  return accepted;
}

}  // namespace

EventTranslator::EventTranslator(int number, QWidget* window, std::vector<QWidget*> controls)
    : QObject(window), number_(number), window_(window), controls_(std::move(controls)) {
  window_->installEventFilter(this);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    QWidget* control = controls_[i];
    const int index = static_cast<int>(i);
    control->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      connect(edit, &QLineEdit::textChanged, this, [this, index] {
        if (!detached_) ReportContentChanged(number_, index);
      });
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      connect(button, &QAbstractButton::clicked, this, [this, index] {
        if (!detached_) ReportClicked(number_, index);
      });
    }
  }
}

void EventTranslator::Detach() {
  detached_ = true;
}

int EventTranslator::ControlIndex(const QObject* watched) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == watched) return static_cast<int>(i);
  }
  return kNoControl;
}

bool EventTranslator::eventFilter(QObject* watched, QEvent* event) {
  if (detached_) return false;
  if (watched == window_) return OnWindowEvent(event);
  const int control = ControlIndex(watched);
  if (control == kNoControl) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return OnKeyPress(control, static_cast<const QKeyEvent&>(*event));
    case QEvent::InputMethod:
      return OnInputMethod(control, static_cast<QInputMethodEvent&>(*event));
    case QEvent::FocusOut:
      // A context menu borrows the focus without the box losing it.
      if (qobject_cast<QLineEdit*>(watched) != nullptr &&
          static_cast<const QFocusEvent&>(*event).reason() != Qt::PopupFocusReason)
        ReportFocusLost(number_, control);
      return false;
    default:
      return false;
  }
}

// Qt handles Tab in QWidget::event, before keyPressEvent, so the filter is the place to take it.
// true drops the key.
bool EventTranslator::OnKeyPress(int control, const QKeyEvent& key) {
  if (const std::optional<Key> toolkitKey = ToolkitKey(key.key())) {
    if (ReportKey(number_, control, *toolkitKey, ModifiersOf(key))) return true;
  }
  // Delete erases; it types no character on any platform the program runs on.
  if (key.text().isEmpty() || key.key() == Qt::Key_Delete || control == kNoControl) return false;
  const QString accepted = AcceptedCharacters(number_, control, key.text());
  if (accepted.size() == key.text().size()) return false;
  // Part of a text arriving in one key event was refused: the box takes the rest alone.
  if (auto* edit = qobject_cast<QLineEdit*>(controls_[static_cast<std::size_t>(control)])) {
    for (const QChar character : accepted) edit->insert(QString(character));
  }
  return true;
}

bool EventTranslator::OnInputMethod(int control, QInputMethodEvent& input) {
  if (input.commitString().isEmpty()) return false;
  input.setCommitString(AcceptedCharacters(number_, control, input.commitString()),
                        input.replacementStart(), input.replacementLength());
  return false;
}

bool EventTranslator::OnWindowEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // A key a control left to its parent was reported already, from the control.
      if (ControlIndex(QApplication::focusWidget()) != kNoControl) return false;
      return OnKeyPress(kNoControl, static_cast<const QKeyEvent&>(*event));
    case QEvent::Close:
      // The toolkit decides and destroys the window itself; Qt must not close it.
      event->ignore();
      ReportCloseRequest(number_);
      return true;
    case QEvent::WindowActivate:
      ReportActivated(number_);
      return false;
    case QEvent::WindowDeactivate:
      ReportDeactivated(number_);
      return false;
    default:
      return false;
  }
}

}  // namespace toolkit::qt

#include "toolkit/qt/radio_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

#include "toolkit/qt/window_accessible.h"

namespace toolkit::qt {
namespace {

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Every action that would change the check is a click, so the toolkit keeps the group, raises
// the clicked event and the summaries follow, as for the mouse; the focus action stays a focus.
class RadioBoxAccessible final : public QAccessibleWidget {
 public:
  explicit RadioBoxAccessible(QRadioButton* box)
      : QAccessibleWidget(box, QAccessible::RadioButton) {}

  QAccessibleInterface* parent() const override {
    QAccessibleInterface* group = RadioGroupOf(widget()->window());
    return group != nullptr ? group : QAccessibleWidget::parent();
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Box()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Box()->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << pressAction() << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (!widget()->isEnabled()) return;
    if (action == pressAction() || action == toggleAction()) {
      Box()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QRadioButton* Box() const { return static_cast<QRadioButton*>(widget()); }
};

// Qt asks while the button is still being built, before it is a RadioBox, and keeps the answer:
// every radio button of the program is one of ours, so the class name is the test.
QAccessibleInterface* RadioBoxInterface(const QString& className, QObject* object) {
  auto* button = qobject_cast<QRadioButton*>(object);
  if (button == nullptr || className != QLatin1String("QRadioButton")) return nullptr;
  return new RadioBoxAccessible(button);
}

}  // namespace

void RadioBox::nextCheckState() {
  setChecked(true);
}

bool RadioBox::hitButton(const QPoint& position) const {
  return rect().contains(position);
}

void RadioBox::keyPressEvent(QKeyEvent* event) {
  if (IsArrow(event->key())) {
    event->ignore();
    return;
  }
  QRadioButton::keyPressEvent(event);
}

void InstallRadioBoxAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(RadioBoxInterface);
}

}  // namespace toolkit::qt

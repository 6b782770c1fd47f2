#include "toolkit/qt/qt_backend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <vector>

#include "toolkit/error_texts.h"
#include "toolkit/memory_service.h"
#include "toolkit/native_backend.h"
#include "toolkit/qt/control_widgets.h"
#include "toolkit/qt/cp936_text.h"
#include "toolkit/qt/event_translator.h"
#include "toolkit/qt/outer_size.h"

namespace toolkit::qt {

struct NativeWindow {
  QPointer<QWidget> widget;
  std::vector<QWidget*> controls;
  EventTranslator* translator;
  OuterSizeKeeper* outerSize;
};

namespace {

// Every Qt event passes here: the edge where Qt's own refused allocations (a QString it grows on
// the way) become the runtime error rather than an abort.
class Application final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    return AtEventEdge([&] { return QApplication::notify(receiver, event); });
  }
};

}  // namespace

void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "instalment-calculator";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new Application(argc, argv);
  // The loop ends when the toolkit says so, not when Qt sees no window left.
  application->setQuitOnLastWindowClosed(false);
  QGuiApplication::setDesktopFileName(QStringLiteral("instalment-calculator"));
}

QtBackend::QtBackend() = default;
QtBackend::~QtBackend() = default;

void QtBackend::EnterProgramFolder() {
  EnsureApplication();
  QDir::setCurrent(QCoreApplication::applicationDirPath());
}

ScreenSize QtBackend::PrimaryScreenSize() {
  EnsureApplication();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {0, 0};
  const QRect full = screen->geometry();
  return {full.width(), full.height()};
}

bool QtBackend::CreateWindow(const WindowDescription& window, int left, int top) {
  EnsureApplication();
  DestroyWindow();
  auto created = std::make_unique<NativeWindow>();
  created->widget = CreateTopLevel(window);
  for (const ControlDescription& control : window.controls)
    created->controls.push_back(CreateControl(control, created->widget));
  for (std::size_t i = 0; i < window.controls.size(); ++i) {
    const int named = window.controls[i].labelFor;
    if (named >= 0 && named < static_cast<int>(window.controls.size()))
      RelateLabel(created->controls[i], created->controls[static_cast<std::size_t>(named)]);
  }
  QWidget* previous = nullptr;
  for (std::size_t i = 0; i < window.controls.size(); ++i) {
    if (!window.controls[i].inKeyboardOrder) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, created->controls[i]);
    previous = created->controls[i];
  }
  // A top-level widget's position is that of its frame.
  created->widget->move(left, top);
  created->outerSize = new OuterSizeKeeper(created->widget, QSize(window.width, window.height));
  created->translator = new EventTranslator(created->widget, created->controls);
  window_ = std::move(created);
  return true;
}

void QtBackend::ShowWindow() {
  if (!window_) return;
  window_->widget->show();
  window_->outerSize->Fit();
  // Without a window manager nobody else gives the new window the keyboard.
  window_->widget->activateWindow();
}

void QtBackend::DestroyWindow() {
  if (!window_) return;
  window_->translator->Detach();
  if (window_->widget) {
    window_->widget->hide();
    // The call may come from inside one of the window's own event handlers.
    window_->widget->deleteLater();
  }
  window_.reset();
}

namespace {

QWidget* ControlWidget(const std::unique_ptr<NativeWindow>& window, int control) {
  if (!window || control < 0 || control >= static_cast<int>(window->controls.size()))
    return nullptr;
  return window->controls[static_cast<std::size_t>(control)];
}

}  // namespace

std::string QtBackend::ControlText(int control) {
  QWidget* widget = ControlWidget(window_, control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return ToCp936(edit->text());
  if (auto* label = qobject_cast<QLabel*>(widget)) return ToCp936(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return ToCp936(button->text());
  return {};
}

void QtBackend::SetControlText(int control, std::string_view text) {
  QWidget* widget = ControlWidget(window_, control);
  const QString unicode = FromCp936(text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(unicode);  // textChanged reports it
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(unicode);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(unicode);
  }
}

bool QtBackend::IsChecked(int control) {
  auto* button = qobject_cast<QAbstractButton*>(ControlWidget(window_, control));
  return button != nullptr && button->isChecked();
}

void QtBackend::SetChecked(int control, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(ControlWidget(window_, control)))
    button->setChecked(checked);
}

int QtBackend::FocusedControl() {
  if (!window_) return kNoControl;
  const QWidget* focused = QApplication::focusWidget();
  for (std::size_t i = 0; i < window_->controls.size(); ++i) {
    if (window_->controls[i] == focused) return static_cast<int>(i);
  }
  return kNoControl;
}

void QtBackend::FocusControl(int control) {
  // Not a Tab focus reason: a line edit would select all its text for that.
  if (QWidget* widget = ControlWidget(window_, control)) widget->setFocus(Qt::OtherFocusReason);
}

int QtBackend::SelectionStart(int control) {
  auto* edit = qobject_cast<QLineEdit*>(ControlWidget(window_, control));
  if (edit == nullptr) return 0;
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void QtBackend::SetCaret(int control, int position) {
  if (auto* edit = qobject_cast<QLineEdit*>(ControlWidget(window_, control)))
    edit->setCursorPosition(position);
}

void QtBackend::ShowErrorBox(std::string_view message) {
  EnsureApplication();
  QMessageBox box(QMessageBox::Critical, FromCp936(error_texts::kCaption), FromCp936(message),
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  // Not modal: the main window stays usable and redrawn while the box is open, as a box
  // without an owner leaves it on the other platform. Its own loop waits for the box to close.
  box.setWindowModality(Qt::NonModal);
  QEventLoop waiting;
  QObject::connect(&box, &QMessageBox::finished, &waiting, &QEventLoop::quit);
  box.show();
  waiting.exec();
}

void QtBackend::RunLoop() {
  EnsureApplication();
  QApplication::exec();
}

void QtBackend::QuitLoop() {
  // Does nothing when no loop runs.
  QCoreApplication::exit(0);
}

}  // namespace toolkit::qt

namespace toolkit {

Backend& NativeBackend() {
  static qt::QtBackend backend;
  return backend;
}

}  // namespace toolkit

#include "toolkit/qt/qt_backend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "toolkit/error_reasons.h"
#include "toolkit/error_texts.h"
#include "toolkit/memory_service.h"
#include "toolkit/menu_shortcut.h"
#include "toolkit/native_backend.h"
#include "toolkit/qt/anchored_layout.h"
#include "toolkit/qt/chart_widget.h"
#include "toolkit/qt/control_widgets.h"
#include "toolkit/qt/cp936_text.h"
#include "toolkit/qt/event_translator.h"
#include "toolkit/qt/outer_size.h"
#include "toolkit/qt/qt_translations.h"
#include "toolkit/qt/table_widget.h"

namespace toolkit::qt {

struct NativeWindow {
  QPointer<QWidget> widget;
  std::vector<QWidget*> controls;
  EventTranslator* translator;
  OuterSizeKeeper* outerSize;
  QScrollArea* pane;  // null without one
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

// Qt's fatal error while the application starts (no display, no platform plugin it can load):
// Qt has said why on stderr already; the program adds what it means and ends with exit code 1,
// rather than letting qFatal abort with a core dump.
void EndOnStartupFailure(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (context.category != nullptr && std::strcmp(context.category, "default") != 0) {
    std::fputs(context.category, stderr);
    std::fputs(": ", stderr);
  }
  const QByteArray text = message.toLocal8Bit();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
  std::fputc('\n', stderr);
  if (type != QtFatalMsg) return;
  static constexpr char kWhat[] =
      "instalment-calculator: cannot open its window: no display, or no Qt platform plugin that "
      "can be used (see QT_QPA_PLATFORM)\n";
  std::fputs(kWhat, stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

// The keys beside the item. The toolkit runs the shortcut itself, from the window's keys: the
// action's own shortcut works only inside the open menu, where it chooses the item.
void ShowShortcut(QAction* action, const std::string& keys) {
  if (keys.empty()) return;
  action->setShortcut(QKeySequence(QString::fromLatin1(keys), QKeySequence::PortableText));
  action->setShortcutContext(Qt::WidgetShortcut);
  action->setShortcutVisibleInContextMenu(true);
}

// The window's context menu: opened by a right click on the window's background or on a label
// (which passes the click on), never by the edit boxes, which keep their own.
void AttachMenu(int number, const WindowDescription& description, QWidget* window) {
  if (description.menu.empty()) return;
  auto* menu = new QMenu(window);
  for (std::size_t i = 0; i < description.menu.size(); ++i) {
    QAction* action = menu->addAction(FromCp936(description.menu[i].text));
    ShowShortcut(action, MenuItemShortcutText(description, description.menu[i]));
    QObject::connect(action, &QAction::triggered, window,
                     [number, item = static_cast<int>(i)] { ReportMenuChosen(number, item); });
  }
  window->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(window, &QWidget::customContextMenuRequested, menu,
                   [window, menu](const QPoint& at) { menu->popup(window->mapToGlobal(at)); });
}

// The scrolled pane and the widget its controls are children of; its contents keep their size and
// the pane scrolls over them when it is smaller.
QScrollArea* CreatePane(const ScrolledPane& pane, QWidget* window) {
  if (pane.contentWidth <= 0) return nullptr;
  auto* area = new QScrollArea(window);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(false);
  auto* contents = new QWidget(area);
  contents->setFixedSize(pane.contentWidth, pane.contentHeight);
  area->setWidget(contents);
  // The pane shows the window's ground, not a view's white.
  area->viewport()->setAutoFillBackground(false);
  contents->setAutoFillBackground(false);
  return area;
}

}  // namespace

void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "instalment-calculator";
  static char* argv[] = {name, nullptr};
  const QtMessageHandler previous = qInstallMessageHandler(EndOnStartupFailure);
  static QApplication* application = new Application(argc, argv);
  qInstallMessageHandler(previous);
  // The loop ends when the toolkit says so, not when Qt sees no window left.
  application->setQuitOnLastWindowClosed(false);
  InstallProgramPalette();
  InstallQtTranslation(QtTranslationsFolder());
  QGuiApplication::setDesktopFileName(QStringLiteral(CALC_APP_ID));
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

Rect QtBackend::AvailableArea(int window) {
  EnsureApplication();
  const QWidget* widget = WindowWidget(window);
  const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect area = screen->availableGeometry();
  return {area.left(), area.top(), area.width(), area.height()};
}

bool QtBackend::CreateWindow(int window, const WindowDescription& description, Rect outer) {
  EnsureApplication();
  if (window < 0) return false;
  DestroyWindow(window);
  auto created = std::make_unique<NativeWindow>();
  created->widget = CreateTopLevel(description);
  created->pane = CreatePane(description.pane, created->widget);
  for (const ControlDescription& control : description.controls) {
    QWidget* parent = control.inPane && created->pane != nullptr ? created->pane->widget()
                                                                 : created->widget.data();
    created->controls.push_back(CreateControl(control, parent));
  }
  for (std::size_t i = 0; i < description.controls.size(); ++i) {
    const int named = description.controls[i].labelFor;
    if (named >= 0 && named < static_cast<int>(description.controls.size()))
      RelateLabel(created->controls[i], created->controls[static_cast<std::size_t>(named)]);
  }
  QWidget* previous = nullptr;
  for (std::size_t i = 0; i < description.controls.size(); ++i) {
    if (!description.controls[i].inKeyboardOrder) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, created->controls[i]);
    previous = created->controls[i];
  }
  // A top-level widget's position is that of its frame.
  created->widget->move(outer.left, outer.top);
  created->outerSize = new OuterSizeKeeper(
      created->widget, QPoint(outer.left, outer.top), QSize(outer.width, outer.height),
      QSize(description.minWidth, description.minHeight), description.resizable);
  if (description.resizable)
    new AnchoredLayout(created->widget, description, created->controls, created->pane);
  AttachMenu(window, description, created->widget);
  created->translator = new EventTranslator(window, created->widget, created->controls);
  const auto index = static_cast<std::size_t>(window);
  if (windows_.size() <= index) windows_.resize(index + 1);
  windows_[index] = std::move(created);
  return true;
}

namespace {

NativeWindow* Held(const std::vector<std::unique_ptr<NativeWindow>>& windows, int window) {
  if (window < 0 || window >= static_cast<int>(windows.size())) return nullptr;
  return windows[static_cast<std::size_t>(window)].get();
}

}  // namespace

QWidget* QtBackend::WindowWidget(int window) const {
  const NativeWindow* held = Held(windows_, window);
  return held == nullptr ? nullptr : held->widget.data();
}

QWidget* QtBackend::ControlWidget(int window, int control) const {
  const NativeWindow* held = Held(windows_, window);
  if (held == nullptr || control < 0 || control >= static_cast<int>(held->controls.size()))
    return nullptr;
  return held->controls[static_cast<std::size_t>(control)];
}

void QtBackend::ShowWindow(int window) {
  NativeWindow* held = Held(windows_, window);
  if (held == nullptr) return;
  held->widget->show();
  held->outerSize->Fit();
  // Without a window manager nobody else gives the new window the keyboard.
  held->widget->activateWindow();
}

void QtBackend::DestroyWindow(int window) {
  NativeWindow* held = Held(windows_, window);
  if (held == nullptr) return;
  held->translator->Detach();
  if (held->widget) {
    held->widget->hide();
    // The call may come from inside one of the window's own event handlers.
    held->widget->deleteLater();
  }
  windows_[static_cast<std::size_t>(window)].reset();
}

Rect QtBackend::WindowRect(int window) {
  const QWidget* widget = WindowWidget(window);
  if (widget == nullptr) return {};
  const QRect frame = widget->frameGeometry();
  return {frame.left(), frame.top(), frame.width(), frame.height()};
}

void QtBackend::RaiseWindow(int window) {
  QWidget* widget = WindowWidget(window);
  if (widget == nullptr) return;
  widget->raise();
  widget->activateWindow();
}

std::string QtBackend::ControlText(int window, int control) {
  QWidget* widget = ControlWidget(window, control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return ToCp936(edit->text());
  if (auto* label = qobject_cast<QLabel*>(widget)) return ToCp936(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return ToCp936(button->text());
  if (auto* view = qobject_cast<QPlainTextEdit*>(widget)) return ViewTextCp936(view->toPlainText());
  if (auto* table = dynamic_cast<TableWidget*>(widget)) return AllRowsText(table->Content());
  return {};
}

void QtBackend::SetControlText(int window, int control, std::string_view text) {
  QWidget* widget = ControlWidget(window, control);
  if (auto* view = qobject_cast<QPlainTextEdit*>(widget)) {
    view->setPlainText(ViewText(text));
    return;
  }
  const QString unicode = FromCp936(text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(unicode);  // textChanged reports it
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(unicode);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(unicode);
  }
}

bool QtBackend::IsChecked(int window, int control) {
  auto* button = qobject_cast<QAbstractButton*>(ControlWidget(window, control));
  return button != nullptr && button->isChecked();
}

void QtBackend::SetChecked(int window, int control, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(ControlWidget(window, control)))
    button->setChecked(checked);
}

void QtBackend::SetEnabled(int window, int control, bool enabled) {
  if (QWidget* widget = ControlWidget(window, control)) widget->setEnabled(enabled);
}

void QtBackend::SetVisible(int window, int control, bool visible) {
  if (QWidget* widget = ControlWidget(window, control)) widget->setVisible(visible);
}

void QtBackend::SetTable(int window, int control, const TableContent& content) {
  if (auto* table = dynamic_cast<TableWidget*>(ControlWidget(window, control)))
    table->SetContent(content);
}

std::vector<int> QtBackend::SelectedRows(int window, int control) {
  if (auto* table = dynamic_cast<TableWidget*>(ControlWidget(window, control)))
    return table->SelectedRows();
  return {};
}

void QtBackend::SetChart(int window, int control, const ChartContent& content) {
  if (auto* chart = dynamic_cast<ChartWidget*>(ControlWidget(window, control)))
    chart->SetContent(content);
}

int QtBackend::FocusedControl(int window) {
  const NativeWindow* held = Held(windows_, window);
  if (held == nullptr) return kNoControl;
  const QWidget* focused = QApplication::focusWidget();
  for (std::size_t i = 0; i < held->controls.size(); ++i) {
    if (held->controls[i] == focused) return static_cast<int>(i);
  }
  return kNoControl;
}

void QtBackend::FocusControl(int window, int control) {
  // Not a Tab focus reason: a line edit would select all its text for that.
  if (QWidget* widget = ControlWidget(window, control)) widget->setFocus(Qt::OtherFocusReason);
}

int QtBackend::SelectionStart(int window, int control) {
  auto* edit = qobject_cast<QLineEdit*>(ControlWidget(window, control));
  if (edit == nullptr) return 0;
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void QtBackend::SetCaret(int window, int control, int position) {
  if (auto* edit = qobject_cast<QLineEdit*>(ControlWidget(window, control)))
    edit->setCursorPosition(position);
}

void QtBackend::ShowMessageBox(int window, std::string_view message) {
  QWidget* owner = WindowWidget(window);
  QMessageBox box(QMessageBox::Warning, owner == nullptr ? QString() : owner->windowTitle(),
                  FromCp936(message), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void QtBackend::CopyToClipboard(std::string_view text) {
  EnsureApplication();
  QGuiApplication::clipboard()->setText(FromCp936(text));
}

std::optional<FilePath> QtBackend::AskSavePath(int window, const FilePath& folder,
                                               std::string_view proposedName) {
  const QString proposed =
      QDir(QFile::decodeName(QByteArray::fromStdString(folder))).filePath(FromCp936(proposedName));
  const QString chosen = QFileDialog::getSaveFileName(WindowWidget(window), QString(), proposed,
                                                      QStringLiteral("CSV (*.csv)"));
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen).toStdString();
}

// XDG's documents folder where the user has one (Qt reads user-dirs.dirs); Qt names
// ~/Documents when none is set, which may not exist.
FilePath QtBackend::DocumentsFolder() {
  EnsureApplication();
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QFile::encodeName(folder).toStdString();
}

FileSystem& QtBackend::Files() {
  return PlatformFileSystem();
}

std::string QtBackend::ErrorReason(std::error_code error) {
  return ErrorReasonText(error);
}

void QtBackend::ShowErrorBox(std::string_view message) {
  EnsureApplication();
  QMessageBox box(QMessageBox::Critical, FromCp936(error_texts::kCaption), FromCp936(message),
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  // Not modal: the main window stays usable and redrawn while the box is open, as a box
  // without an owner leaves it on the other platform. Its own loop waits for the box to close.
  box.setWindowModality(Qt::NonModal);
  // In front of every window of the program, also of one that was opening when the error came.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  QEventLoop waiting;
  QObject::connect(&box, &QMessageBox::finished, &waiting, &QEventLoop::quit);
  box.show();
  box.raise();
  box.activateWindow();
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

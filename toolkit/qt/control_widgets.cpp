#include "toolkit/qt/control_widgets.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "toolkit/backend.h"
#include "toolkit/qt/chart_widget.h"
#include "toolkit/qt/cp936_text.h"
#include "toolkit/qt/radio_box.h"
#include "toolkit/qt/table_widget.h"
#include "toolkit/qt/window_accessible.h"

namespace toolkit::qt {
namespace {

constexpr int kFamilyMask = 0xF0;
constexpr int kSwissFamily = 0x20;
constexpr int kSunkenEdgeWidth = 2;

// A single-line box with the classic two-pixel sunken edge and a white ground, whatever style
// Qt draws the rest with.
class EditBox final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
  }
};

QString TextOf(const char* cp936) {
  return cp936 == nullptr ? QString() : FromCp936(cp936);
}

// The button-face ground of the program's palette (InstallProgramPalette), drawn by the widget.
void UseButtonFace(QWidget* widget) {
  widget->setAutoFillBackground(true);
}

QWidget* CreateEditBox(const ControlDescription& control, QWidget* window) {
  auto* edit = new EditBox(TextOf(control.text), window);
  edit->setFrame(false);
  edit->setTextMargins(kSunkenEdgeWidth, kSunkenEdgeWidth, kSunkenEdgeWidth, kSunkenEdgeWidth);
  edit->setMaxLength(kEditBoxMaxLength);
  edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  edit->setCursorPosition(0);
  return edit;
}

QWidget* CreateLabel(const ControlDescription& control, QWidget* window) {
  auto* label = new QLabel(window);
  // A summary text is shown as it is, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(TextOf(control.text));
  label->setIndent(0);
  if (control.sunkenEdge) {
    label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    label->setLineWidth(kSunkenEdgeWidth);
  }
  label->setWordWrap(control.wordWrap);
  const Qt::Alignment vertical = control.wordWrap ? Qt::AlignTop : Qt::AlignVCenter;
  label->setAlignment(Qt::AlignLeft | vertical);
  UseButtonFace(label);
  return label;
}

QWidget* CreateRadioBox(const ControlDescription& control, QWidget* window) {
  InstallRadioBoxAccessibility();
  auto* radio = new RadioBox(TextOf(control.text), window);
  // The group is the toolkit's: Qt must neither clear the others nor move among them itself.
  radio->setAutoExclusive(false);
  radio->setChecked(control.checked);
  // A right click on a radio box opens no menu; on a label it opens the window's.
  radio->setContextMenuPolicy(Qt::PreventContextMenu);
  UseButtonFace(radio);
  return radio;
}

// Read-only, selectable with the mouse and the keyboard, lines never wrapped (the columns would
// break), scrolled both ways; a screen reader reads it as a read-only text.
QWidget* CreateTextView(const ControlDescription& control, QWidget* window) {
  auto* view = new QPlainTextEdit(window);
  view->setReadOnly(true);
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setTabChangesFocus(true);
  if (control.tabStop > 0) view->setTabStopDistance(control.tabStop);
  view->setPlainText(ViewText(control.text == nullptr ? "" : control.text));
  return view;
}

QWidget* CreateButton(const ControlDescription& control, QWidget* window) {
  auto* button = new QPushButton(TextOf(control.text), window);
  button->setAutoDefault(false);
  // A right click on a button opens no menu, as on the radio boxes.
  button->setContextMenuPolicy(Qt::PreventContextMenu);
  return button;
}

}  // namespace

QString ViewText(std::string_view cp936) {
  QString text = FromCp936(cp936);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

std::string ViewTextCp936(const QString& text) {
  QString lines = text;
  lines.replace(u'\n', QStringLiteral("\r\n"));
  return ToCp936(lines);
}

void InstallProgramPalette() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  // Every window takes the palette with an empty resolve mask; one already empty is the same
  // palette, not a copy made for the window (test: a thousand windows keep no images).
  palette.setResolveMask(0);
  QApplication::setPalette(palette);
}

QWidget* CreateTopLevel(const WindowDescription& window) {
  InstallWindowAccessibility();
  const Qt::WindowFlags fixed = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint;
  auto* widget = new QWidget(nullptr, window.resizable ? Qt::Window : Qt::Window | fixed);
  widget->setObjectName(QString::fromUtf8(window.name));
  widget->setWindowTitle(TextOf(window.caption));
  widget->setAccessibleName(widget->windowTitle());
  if (window.resizable) {
    widget->setMinimumSize(window.minWidth, window.minHeight);
    widget->resize(window.width, window.height);
  } else {
    widget->setFixedSize(window.width, window.height);
  }
  widget->setWindowIcon(ProgramIcon(window.iconResource));
  UseButtonFace(widget);
  return widget;
}

QWidget* CreateControl(const ControlDescription& control, QWidget* window) {
  QWidget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::kEditBox:
      widget = CreateEditBox(control, window);
      break;
    case ControlKind::kLabel:
      widget = CreateLabel(control, window);
      break;
    case ControlKind::kRadioBox:
      widget = CreateRadioBox(control, window);
      break;
    case ControlKind::kTextView:
      widget = CreateTextView(control, window);
      break;
    case ControlKind::kButton:
      widget = CreateButton(control, window);
      break;
    case ControlKind::kTable:
      widget = new TableWidget(control, window);
      break;
    case ControlKind::kChart:
      widget = new ChartWidget(window);
      break;
  }
  widget->setObjectName(QString::fromUtf8(control.name));
  widget->setGeometry(control.rect.left, control.rect.top, control.rect.width, control.rect.height);
  widget->setFont(FontFor(control.font));
  if (control.kind != ControlKind::kLabel && control.kind != ControlKind::kChart)
    widget->setFocusPolicy(control.inKeyboardOrder ? Qt::StrongFocus : Qt::ClickFocus);
  // Without a name of its own a control is read out by its text, as a label always is.
  if (control.accessibleName != nullptr)
    widget->setAccessibleName(QString::fromUtf8(control.accessibleName));
  return widget;
}

void RelateLabel(QWidget* label, QWidget* named) {
  if (auto* text = qobject_cast<QLabel*>(label)) text->setBuddy(named);
}

QFont FontFor(const FontRequest& request) {
  QFont font = QApplication::font();
  if (request.face == nullptr) return font;
  font.setFamilies({TextOf(request.face), QStringLiteral("WenQuanYi Micro Hei"),
                    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback")});
  if (request.height > 0) font.setPixelSize(request.height);
  if (request.weight > 0 && request.weight <= 1000)
    font.setWeight(static_cast<QFont::Weight>(request.weight));
  if ((request.pitchAndFamily & kFamilyMask) == kSwissFamily) font.setStyleHint(QFont::SansSerif);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

// The images are compiled in as raw RGBA pixels (resources/icons/*.rgba), so that none has to be
// decoded: reading a PNG makes Qt look through all its image-format plugins first, which was
// most of what the window cost at start-up beyond its widgets.
namespace {

QIcon LoadIcon(const QString& folder) {
  QIcon icon;
  for (const int side : {16, 32, 48}) {
    QFile file(folder + QStringLiteral("%1x%1.rgba").arg(side));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray pixels = file.readAll();
    if (pixels.size() != qsizetype{side} * side * 4) continue;
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side, side * 4,
                       QImage::Format_RGBA8888);
    // The conversion copies the pixels, which the image only borrows.
    icon.addPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

}  // namespace

// Made once for the process and shared by every window: each icon made afresh is a new key in
// Qt's pixmap cache, which then kept its scaled images of every window ever opened.
QIcon ProgramIcon(const char* resourceName) {
  if (resourceName == nullptr) return {};
  // Never destroyed: the windows' icons may outlive any static object's turn at exit.
  static auto* icons = new QHash<QString, QIcon>();
  const QString folder = QStringLiteral(":/") + QString::fromUtf8(resourceName) + u'/';
  auto found = icons->constFind(folder);
  if (found == icons->constEnd()) found = icons->insert(folder, LoadIcon(folder));
  return *found;
}

}  // namespace toolkit::qt

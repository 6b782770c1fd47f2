// What only the Qt backend decides: the window's frame and placement, the widgets' settings,
// fonts, accessible names, the icon, the error box, and the program's loop ending on close.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>

#include "convert/cp936_literal.h"
#include "tests/qt/main_window_fixture.h"
#include "tests/qt/qt_driver.h"
#include "tests/scenarios/expected_texts.h"
#include "tests/support/refusing_new.h"
#include "toolkit/control_operations.h"
#include "toolkit/memory_service.h"
#include "toolkit/native_backend.h"
#include "toolkit/placement.h"
#include "toolkit/qt/cp936_text.h"
#include "toolkit/runtime.h"
#include "ui/app.h"
#include "ui/details_window.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"

namespace qt_tests {
namespace {

class QtWindow : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadMainWindow(backend)); }
  void TearDown() override { UnloadMainWindow(backend); }

  CountingBackend<> backend{toolkit::NativeBackend()};
};

QString Utf8(const char* text) {
  return QString::fromUtf8(text);
}

TEST_F(QtWindow, HasTitleBarMenuAndCloseButtonOnlyAndCannotBeResized) {
  QWidget* window = MainWindowWidget();
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::Window));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->parentWidget(), nullptr) << "an owned window leaves the task bar";
  EXPECT_EQ(window->windowTitle(), Utf8("云岚信用卡步步安分期"));
}

// Opens the details window as the user does, with Ctrl+D in the amount box.
QWidget* OpenDetails(CountingBackend<>& backend, const char* amount) {
  QtDriver driver(backend);
  driver.Type(amount);
  driver.Press(toolkit::Key::kD, {false, true, false});
  QWidget* details = DetailsWindowWidget();
  if (details != nullptr && !QTest::qWaitForWindowActive(details)) return nullptr;
  return details;
}

// A home of the test's own, with or without an XDG documents folder ("文档", as a Chinese desktop
// names it); the environment is restored afterwards.
class TestHome {
 public:
  explicit TestHome(bool withDocuments)
      : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    QDir home(folder_.path());
    home.mkpath(QStringLiteral(".config"));
    if (withDocuments) {
      home.mkpath(Utf8("文档"));
      QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
      dirs.open(QIODevice::WriteOnly);
      dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/\xE6\x96\x87\xE6\xA1\xA3\"\n");
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
  }
  ~TestHome() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
  }
  QDir Dir() const { return QDir(folder_.path()); }

 private:
  QTemporaryDir folder_;
  QByteArray oldHome_;
  QByteArray oldConfig_;
};

// The dialog opens in the documents folder (the home folder when there is none), never the
// program's, with the plan in the name; cancelling writes nothing.
TEST_F(QtWindow, SaveDialogProposesThePlanInTheDocumentsFolderAndCancelWritesNothing) {
  for (const bool withDocuments : {true, false}) {
    SCOPED_TRACE(withDocuments);
    const TestHome home(withDocuments);
    ASSERT_NE(OpenDetails(backend, "2500"), nullptr);
    QString proposed;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      proposed = dialog->selectedFiles().value(0);
      dialog->reject();
    });
    QtDriver(backend).Click(ControlRefOf(DetailsControl::另存为按钮));
    const QString folder = withDocuments ? home.Dir().filePath(Utf8("文档")) : home.Dir().path();
    EXPECT_EQ(proposed, QDir(folder).filePath(Utf8("分期明细_2500.00元_24期.csv")));
    EXPECT_FALSE(QFile::exists(proposed));
    EXPECT_TRUE(backend.messageBoxes.empty());
  }
}

// The scale the offscreen screen of this run asks Qt for: 1 unless CALC_TEST_SCALE says.
int ScreenScale() {
  const int scale = qEnvironmentVariableIntValue("CALC_TEST_SCALE");
  return scale > 0 ? scale : 1;
}

template <class Widget>
Widget* DetailsWidget(DetailsControl control) {
  return qobject_cast<Widget*>(DetailsControlWidget(static_cast<int>(control)));
}

toolkit::Rect ToRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The default size, no larger than the screen's available area.
QSize DetailsSizeOn(const QRect& area) {
  return QSize(DetailsWindow().width, DetailsWindow().height).boundedTo(area.size());
}

QScrollArea* DetailsPane() {
  QWidget* schedule = DetailsControlWidget(static_cast<int>(DetailsControl::明细表));
  QWidget* viewport = schedule == nullptr ? nullptr : schedule->parentWidget()->parentWidget();
  return viewport == nullptr ? nullptr : qobject_cast<QScrollArea*>(viewport->parentWidget());
}

// Beside the main window where BesideOwner puts it, inside the screen's available area and never
// larger than it: on the 1920-pixel screen at scale 1 the centred main window leaves no room on
// either side, so the window goes to the right edge; at scale 2 it is the 960 x 540 screen.
TEST_F(QtWindow, DetailsWindowOpensBesideTheMainWindowInsideTheScreen) {
  QWidget* details = OpenDetails(backend, "2500");
  ASSERT_NE(details, nullptr);
  EXPECT_TRUE(details->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(details->windowTitle(), Utf8("分期明细"));
  const QRect area = details->screen()->availableGeometry();
  const QRect outer = details->frameGeometry();
  EXPECT_TRUE(area.contains(outer)) << outer.x() << "," << outer.y();
  const QSize size = DetailsSizeOn(area);
  EXPECT_EQ(outer.size(), size);
  const toolkit::Rect place = toolkit::BesideOwner(ToRect(MainWindowWidget()->frameGeometry()),
                                                   ToRect(area), size.width(), size.height());
  EXPECT_EQ(outer.topLeft(), QPoint(place.left, place.top));
  const QSize frame = outer.size() - details->size();
  EXPECT_EQ(details->minimumSize() + frame,
            QSize(DetailsWindow().minWidth, DetailsWindow().minHeight));
}

// At the default size every column of every table shows without a horizontal scroll bar, and
// 24 months and 合计 without a vertical one; the pane scrolls inside the window where the screen is
// smaller than the default size. At scale 1 on a 1280 x 800 screen it scrolls down to settling
// in any month alone: everything else shows as the window opens.
TEST_F(QtWindow, DetailsTablesShowEveryColumnAndOnlyThePaneScrolls) {
  QWidget* details = OpenDetails(backend, "2500");
  ASSERT_NE(details, nullptr);
  QCoreApplication::processEvents();
  for (const DetailsControl control :
       {DetailsControl::明细表, DetailsControl::分期对比表, DetailsControl::提前还清表,
        DetailsControl::其他还法表, DetailsControl::各期还清表}) {
    auto* table = DetailsWidget<QTableWidget>(control);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << static_cast<int>(control);
    EXPECT_FALSE(table->verticalScrollBar()->isVisible()) << static_cast<int>(control);
    int columns = 0;
    for (int i = 0; i < table->columnCount(); ++i) columns += table->columnWidth(i);
    EXPECT_LE(columns, table->viewport()->width());
  }
  QScrollArea* pane = DetailsPane();
  ASSERT_NE(pane, nullptr);
  const QRect area = details->screen()->availableGeometry();
  const QSize wanted(DetailsWindow().width, DetailsWindow().height);
  EXPECT_EQ(pane->horizontalScrollBar()->isVisible(), area.width() < wanted.width());
  EXPECT_EQ(pane->verticalScrollBar()->isVisible(), area.height() < wanted.height());
  if (ScreenScale() == 1 && area.width() >= 1280 && area.height() >= 800) {
    EXPECT_FALSE(pane->horizontalScrollBar()->isVisible());
    const QRect shown(QPoint(0, 0), pane->viewport()->size());
    for (const QWidget* control :
         pane->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == DetailsWidget<QWidget>(DetailsControl::各期还清表) || !control->isVisible())
        continue;
      EXPECT_TRUE(shown.contains(control->geometry())) << control->objectName().toStdString();
    }
  }
}

TEST_F(QtWindow, DetailsControlsFollowTheWindowsSize) {
  QWidget* details = OpenDetails(backend, "2500");
  ASSERT_NE(details, nullptr);
  details->resize(700, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(DetailsWidget<QWidget>(DetailsControl::复制按钮)->geometry(),
            QRect(700 - 192, 500 - 36, 88, 28));
  EXPECT_EQ(DetailsWidget<QWidget>(DetailsControl::另存为按钮)->geometry(),
            QRect(700 - 96, 500 - 36, 88, 28));
  QScrollArea* pane = DetailsPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->geometry(), QRect(0, 0, 700, 500 - 44));
}

// Figures right-aligned under right-aligned headers, the 合计 row bold, the plan's term marked.
TEST_F(QtWindow, DetailsTablesAlignFiguresAndSetApartTotalsAndTheTerm) {
  ASSERT_NE(OpenDetails(backend, "2500"), nullptr);
  auto* schedule = DetailsWidget<QTableWidget>(DetailsControl::明细表);
  ASSERT_NE(schedule, nullptr);
  ASSERT_EQ(schedule->rowCount(), 25);
  EXPECT_EQ(schedule->horizontalHeaderItem(0)->text(), Utf8("期数"));
  EXPECT_EQ(schedule->horizontalHeaderItem(4)->text(), Utf8("剩余应还"));
  EXPECT_FALSE(schedule->item(0, 0)->textAlignment() & Qt::AlignRight);
  for (int column = 1; column < 5; ++column) {
    EXPECT_TRUE(schedule->item(0, column)->textAlignment() & Qt::AlignRight) << column;
    EXPECT_TRUE(schedule->horizontalHeaderItem(column)->textAlignment() & Qt::AlignRight);
  }
  EXPECT_EQ(schedule->item(24, 0)->text(), Utf8("合计"));
  EXPECT_TRUE(schedule->item(24, 1)->font().bold());
  EXPECT_FALSE(schedule->item(23, 1)->font().bold());
  EXPECT_EQ(schedule->editTriggers(), QAbstractItemView::NoEditTriggers);
  auto* terms = DetailsWidget<QTableWidget>(DetailsControl::分期对比表);
  ASSERT_NE(terms, nullptr);
  ASSERT_EQ(terms->rowCount(), 3);
  EXPECT_EQ(terms->item(2, 0)->text(), Utf8("24期"));
  EXPECT_TRUE(terms->item(2, 3)->font().bold()) << "the plan's own term";
  EXPECT_FALSE(terms->item(0, 3)->font().bold());
  EXPECT_EQ(terms->item(0, 4)->text(), QStringLiteral("14.10%"));
}

// Ctrl+C in a table copies the selected rows whole, never the one cell Qt's view would copy.
TEST_F(QtWindow, CtrlCInATableCopiesTheSelectedRows) {
  ASSERT_NE(OpenDetails(backend, "2500"), nullptr);
  auto* schedule = DetailsWidget<QTableWidget>(DetailsControl::明细表);
  ASSERT_NE(schedule, nullptr);
  schedule->setFocus();
  schedule->selectRow(24);
  schedule->setSelectionMode(QAbstractItemView::MultiSelection);
  schedule->selectRow(0);
  schedule->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QTest::keyClick(schedule, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(toolkit::qt::ToCp936(QGuiApplication::clipboard()->text()),
            Cp936("1\t104.17\t18.00\t122.17\t2,809.83\r\n"
                  "合计\t2,500.00\t432.00\t2,932.00\t\r\n"));
}

// A screen reader reads the chart by its figures; the key figures stand above the tables.
TEST_F(QtWindow, DetailsChartIsNamedWithItsFigures) {
  ASSERT_NE(OpenDetails(backend, "2500"), nullptr);
  QWidget* chart = DetailsWidget<QWidget>(DetailsControl::分期图表);
  ASSERT_NE(chart, nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chart);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name),
            Utf8("12期：本金2,500.00，手续费195.00；18期：本金2,500.00，手续费315.00；"
                 "24期：本金2,500.00，手续费432.00"));
  EXPECT_EQ(DetailsWidget<QLabel>(DetailsControl::总手续费)->text(), Utf8("总手续费\r\n432.00"));
  EXPECT_GT(DetailsWidget<QLabel>(DetailsControl::总手续费)->font().pixelSize(),
            chart->font().pixelSize());
}

// The notice takes the place of the key figures, the tables and the chart.
TEST_F(QtWindow, DetailsNoticeStandsInPlaceOfTheTables) {
  ASSERT_NE(OpenDetails(backend, ""), nullptr);
  EXPECT_TRUE(DetailsWidget<QLabel>(DetailsControl::提示)->isVisible());
  EXPECT_EQ(DetailsWidget<QLabel>(DetailsControl::提示)->text(), Utf8("请输入透支金额"));
  for (const DetailsControl control :
       {DetailsControl::明细表, DetailsControl::分期对比表, DetailsControl::提前还清表,
        DetailsControl::分期图表, DetailsControl::总手续费})
    EXPECT_FALSE(DetailsWidget<QWidget>(control)->isVisible()) << static_cast<int>(control);
}

// The offscreen screen of this test is 1920 x 1080 device pixels and draws a frame of its own,
// so the client area must come out smaller than the outer size. Placement and sizes are in
// device-independent pixels, the screen's size too.
TEST_F(QtWindow, OuterRectangleIsCentredOnThePrimaryScreen) {
  const int scale = ScreenScale();
  EXPECT_EQ(backend.PrimaryScreenSize().width, 1920 / scale);
  EXPECT_EQ(backend.PrimaryScreenSize().height, 1080 / scale);
  QWidget* window = MainWindowWidget();
  EXPECT_EQ(window->frameGeometry(),
            QRect((1920 / scale - 195) / 2, (1080 / scale - 302) / 2, 195, 302));
  const QSize frame = window->frameGeometry().size() - window->size();
  EXPECT_GT(frame.width(), 0);
  EXPECT_EQ(window->size() + frame, QSize(195, 302));
}

// A screen at twice the density gets the window at twice the device pixels (390 x 604 outer),
// drawn at that resolution, with the texts as they are at scale 1.
TEST_F(QtWindow, IsDrawnAtTheScreensScaleWithItsTexts) {
  const int scale = ScreenScale();
  QWidget* window = MainWindowWidget();
  EXPECT_EQ(window->devicePixelRatio(), scale);
  EXPECT_EQ(window->frameGeometry().size() * window->devicePixelRatio(), QSize(195, 302) * scale);
  EXPECT_EQ(window->grab().size(), window->size() * scale) << "drawn in device pixels";
  const auto& controls = MainWindow().controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(backend.ControlText(0, static_cast<int>(i)), controls[i].text) << controls[i].name;
  }
}

TEST_F(QtWindow, ControlsSitWhereTheDescriptionPutsThem) {
  for (std::size_t i = 0; i < MainWindow().controls.size(); ++i) {
    const toolkit::ControlDescription& control = MainWindow().controls[i];
    const QWidget* widget = ControlWidget(static_cast<MainWindowControl>(i));
    ASSERT_NE(widget, nullptr) << control.name;
    EXPECT_EQ(widget->geometry(),
              QRect(control.rect.left, control.rect.top, control.rect.width, control.rect.height))
        << control.name;
  }
}

TEST_F(QtWindow, LabelsShowTheirTextAsPlainTextNeverAsMarkup) {
  for (QLabel* label : MainWindowWidget()->findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  toolkit::SetControlText({0, static_cast<int>(MainWindowControl::标签2)}, "<b>1</b>&amp;");
  EXPECT_EQ(static_cast<QLabel*>(ControlWidget(MainWindowControl::标签2))->text(), "<b>1</b>&amp;");
  EXPECT_EQ(backend.ControlText(0, static_cast<int>(MainWindowControl::标签2)), "<b>1</b>&amp;");
}

TEST_F(QtWindow, SummaryLabelsWrapFromTheTopLeftInASunkenPanel) {
  for (const MainWindowControl control : {MainWindowControl::标签2, MainWindowControl::标签5}) {
    const auto* label = static_cast<QLabel*>(ControlWidget(control));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label->frameShadow(), QFrame::Sunken);
    EXPECT_GT(label->frameWidth(), 0);
  }
  for (const MainWindowControl control :
       {MainWindowControl::标签1, MainWindowControl::标签3, MainWindowControl::标签4}) {
    const auto* label = static_cast<QLabel*>(ControlWidget(control));
    EXPECT_FALSE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(label->frameWidth(), 0);
  }
}

TEST_F(QtWindow, EditBoxesAreWhiteSingleLineAndHoldAtMost32767Characters) {
  for (const MainWindowControl control : {MainWindowControl::编辑框1, MainWindowControl::编辑框2}) {
    const auto* edit = qobject_cast<QLineEdit*>(ControlWidget(control));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(edit->maxLength(), 32767);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
  }
}

TEST_F(QtWindow, RadioBoxesAreNotGroupedByQt) {
  for (QRadioButton* radio : MainWindowWidget()->findChildren<QRadioButton*>())
    EXPECT_FALSE(radio->autoExclusive()) << radio->objectName().toStdString();
}

TEST_F(QtWindow, SummaryLabelsUseArialAt12PixelsWithAChineseFallback) {
  for (const MainWindowControl control : {MainWindowControl::标签2, MainWindowControl::标签5}) {
    const QFont font = ControlWidget(control)->font();
    ASSERT_FALSE(font.families().isEmpty());
    EXPECT_EQ(font.families().first(), "Arial");
    EXPECT_TRUE(font.families().contains("WenQuanYi Micro Hei"));
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
  }
  for (const MainWindowControl control :
       {MainWindowControl::编辑框1, MainWindowControl::标签1, MainWindowControl::单选框1}) {
    EXPECT_EQ(ControlWidget(control)->font(), QApplication::font())
        << "the default GUI font for " << static_cast<int>(control);
  }
}

TEST_F(QtWindow, ScreenReadersHearWhatEachControlHolds) {
  auto nameOf = [](MainWindowControl control) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(ControlWidget(control));
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
  };
  EXPECT_EQ(nameOf(MainWindowControl::编辑框1), Utf8("透支金额，单位为元"));
  EXPECT_EQ(nameOf(MainWindowControl::编辑框2), Utf8("已偿还的期数"));
  EXPECT_EQ(nameOf(MainWindowControl::标签3), Utf8("已偿还:"));
  EXPECT_EQ(nameOf(MainWindowControl::标签2), Utf8("请输入透支金额"));
  EXPECT_EQ(nameOf(MainWindowControl::单选框1), Utf8("12期"));
}

QAccessibleInterface* AccessibleOf(MainWindowControl control) {
  return QAccessible::queryAccessibleInterface(ControlWidget(control));
}

constexpr MainWindowControl kTermBoxes[] = {MainWindowControl::单选框1, MainWindowControl::单选框2,
                                            MainWindowControl::单选框3};

TEST_F(QtWindow, ScreenReadersSeeTheTermBoxesAsCheckableRadioButtons) {
  for (const MainWindowControl box : kTermBoxes) {
    QAccessibleInterface* accessible = AccessibleOf(box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::RadioButton) << static_cast<int>(box);
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_EQ(accessible->state().checked, box == MainWindowControl::单选框3);
  }
  EXPECT_EQ(AccessibleOf(MainWindowControl::单选框2)->text(QAccessible::Name), Utf8("18期"));
}

// Whatever a screen reader calls its action, a term box takes it as a click: the group keeps one
// box checked, the clicked event recomputes the plan, and on the checked box nothing changes
// but the recalculation. The focus action only moves the focus.
TEST_F(QtWindow, EveryAccessibleActionOnATermBoxIsAClick) {
  QtDriver driver(backend);
  QTest::keyClicks(ControlWidget(MainWindowControl::编辑框1), "100");
  int& recalcs = backend.TextsSet(ControlRefOf(MainWindowControl::标签2));
  for (const MainWindowControl box : {MainWindowControl::单选框1, MainWindowControl::单选框3}) {
    const QStringList actions = AccessibleOf(box)->actionInterface()->actionNames();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::toggleAction()));
    for (const QString& action : actions) {
      SCOPED_TRACE(action.toStdString() + " on " + std::to_string(static_cast<int>(box)));
      driver.Click(ControlRefOf(MainWindowControl::单选框3));
      const int before = recalcs;
      AccessibleOf(box)->actionInterface()->doAction(action);
      const bool focusOnly = action == QAccessibleActionInterface::setFocusAction();
      const MainWindowControl checked = focusOnly ? MainWindowControl::单选框3 : box;
      for (const MainWindowControl other : kTermBoxes)
        EXPECT_EQ(driver.Checked(ControlRefOf(other)), other == checked) << static_cast<int>(other);
      EXPECT_EQ(recalcs - before, focusOnly ? 0 : 1);
      const std::string_view summary = checked == MainWindowControl::单选框1
                                           ? scenarios::texts::kAmount100Term12
                                           : scenarios::texts::kAmount100Term24;
      EXPECT_EQ(driver.Text(ControlRefOf(MainWindowControl::标签2)), summary);
      EXPECT_TRUE(AccessibleOf(checked)->state().checked);
      if (focusOnly) {
        EXPECT_EQ(QApplication::focusWidget(), ControlWidget(box));
      }
    }
  }
}

TEST_F(QtWindow, ScreenReadersMeetAWindowNamedByItsCaptionAndBoxesNamedByTheirFixedTexts) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(MainWindowWidget());
  EXPECT_EQ(window->text(QAccessible::Name), Utf8("云岚信用卡步步安分期"));
  EXPECT_EQ(window->role(), QAccessible::Window);
  auto labelsOf = [](MainWindowControl box) {
    QStringList names;
    for (const auto& [label, relation] : AccessibleOf(box)->relations(QAccessible::Label))
      names << label->text(QAccessible::Name);
    return names;
  };
  EXPECT_EQ(labelsOf(MainWindowControl::编辑框1), QStringList{Utf8("元")});
  EXPECT_EQ(labelsOf(MainWindowControl::编辑框2), QStringList({Utf8("已偿还:"), Utf8("期")}));
  const auto labelled = AccessibleOf(MainWindowControl::标签1)->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.first().first->object(), ControlWidget(MainWindowControl::编辑框1));
}

// To a screen reader the term boxes are one group: a grouping object between the window and
// them, standing in the window's children where the first box was, every other control in place.
TEST_F(QtWindow, ScreenReadersMeetTheTermBoxesAsOneGroup) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(MainWindowWidget());
  QAccessibleInterface* group = AccessibleOf(MainWindowControl::单选框1)->parent();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->parent(), window);
  ASSERT_EQ(group->childCount(), 3);
  QRect area;
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* box = AccessibleOf(kTermBoxes[i]);
    EXPECT_EQ(group->child(i), box) << i;
    EXPECT_EQ(group->indexOfChild(box), i);
    EXPECT_EQ(box->parent(), group) << i;
    area |= box->rect();
  }
  EXPECT_EQ(group->rect(), area);
  // Ten controls, three of them in the group.
  ASSERT_EQ(window->childCount(), 8);
  for (int i = 0; i < window->childCount(); ++i)
    EXPECT_EQ(window->indexOfChild(window->child(i)), i);
  EXPECT_EQ(window->child(1), AccessibleOf(MainWindowControl::标签1));
  EXPECT_EQ(window->child(2), group);
  EXPECT_EQ(window->child(3), AccessibleOf(MainWindowControl::标签2));
  const QPoint inBox = ControlWidget(MainWindowControl::单选框2)->mapToGlobal(QPoint(4, 4));
  EXPECT_EQ(window->childAt(inBox.x(), inBox.y()), group);
  EXPECT_EQ(group->childAt(inBox.x(), inBox.y()), AccessibleOf(MainWindowControl::单选框2));
}

TEST_F(QtWindow, ShowsTheProgramIconInThreeSizes) {
  const QIcon icon = MainWindowWidget()->windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (const int side : {16, 32, 48}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

// The raw pixels compiled in are those of the committed PNG images, which make-icons renders.
TEST_F(QtWindow, ProgramIconIsTheCommittedImages) {
  const QIcon icon = MainWindowWidget()->windowIcon();
  for (const int side : {16, 32, 48}) {
    const QImage shown = icon.pixmap(QSize(side, side), 1.0).toImage();
    const QImage committed(QStringLiteral(CALC_ICON_FOLDER "/%1x%1.png").arg(side));
    ASSERT_FALSE(committed.isNull()) << side;
    // Compared as a pixmap holds them, premultiplied by their alpha.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              committed.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << side;
  }
}

TEST_F(QtWindow, ArrowKeysInAnEditBoxMoveTheCaret) {
  QWidget* edit = ControlWidget(MainWindowControl::编辑框1);
  QTest::keyClicks(edit, "123");
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Left);
  EXPECT_EQ(static_cast<QLineEdit*>(edit)->cursorPosition(), 1);
  EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(QtWindow, DeleteErasesInANumberBox) {
  auto* edit = static_cast<QLineEdit*>(ControlWidget(MainWindowControl::编辑框1));
  QTest::keyClicks(edit, "123");
  QTest::keyClick(edit, Qt::Key_Home);
  // X11 gives Delete the text "\x7f", which the keyboard filter must never see.
  QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
  EXPECT_EQ(edit->text(), "23");
}

TEST_F(QtWindow, CtrlVPastesWithoutTheKeyboardFilter) {
  auto* edit = static_cast<QLineEdit*>(ControlWidget(MainWindowControl::编辑框1));
  QGuiApplication::clipboard()->setText("abc");
  ASSERT_EQ(QGuiApplication::clipboard()->text(), "abc") << "no clipboard on this platform";
  // X11 types Ctrl+V as the control character 0x16, which the filter lets through.
  QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "abc");
  EXPECT_EQ(backend.TextsSet(ControlRefOf(MainWindowControl::标签2)), 1);
}

TEST_F(QtWindow, LosingTheActivationTidiesTheBoxAndRegainingItRestoresTheFocus) {
  QTest::keyClicks(ControlWidget(MainWindowControl::编辑框1), "007");
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(backend.ControlText(0, static_cast<int>(MainWindowControl::编辑框1)), "7");
  MainWindowWidget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(MainWindowWidget()));
  EXPECT_EQ(QApplication::focusWidget(), ControlWidget(MainWindowControl::编辑框1));
}

// Finds the open error box, notes what it shows, and closes it with its OK button.
struct ErrorBoxSeen {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool modal = true;
  bool hasParent = true;
};

void CloseErrorBoxSoon(ErrorBoxSeen& seen) {
  QTimer::singleShot(50, [&seen] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      seen = {box->windowTitle(), box->text(),
              box->icon(),        static_cast<int>(box->buttons().size()),
              box->isModal(),     box->parentWidget() != nullptr};
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    }
  });
}

TEST_F(QtWindow, ErrorBoxHasNoOwnerStopIconAndOneOkButtonAndLeavesTheWindowUsable) {
  ErrorBoxSeen seen;
  CloseErrorBoxSoon(seen);
  backend.ShowErrorBox("运行\r\n"_cp936);  // 运行 CR LF
  EXPECT_EQ(seen.caption, Utf8("错误"));
  EXPECT_EQ(seen.text, Utf8("运行\r\n"));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_FALSE(seen.modal);
  EXPECT_FALSE(seen.hasParent);
}

// A Wayland compositor finds the window's icon through the desktop entry of this name, which the
// package installs under the same application id.
TEST_F(QtWindow, NamesItsDesktopEntryByTheApplicationId) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(CALC_APP_ID));
  EXPECT_GE(QString::fromLatin1(CALC_APP_ID).count('.'), 2) << "not in reverse-DNS form";
}

// Qt writes the keys of the action's shortcut beside its text once the action may show them in
// a context menu.
TEST_F(QtWindow, TheContextMenuShowsTheDetailsShortcut) {
  QWidget* window = MainWindowWidget();
  const QPoint at(2, 2);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
  QApplication::sendEvent(window, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  menu->hide();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), Utf8("分期明细…"));
  EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  EXPECT_TRUE(actions[0]->isShortcutVisibleInContextMenu());
  EXPECT_EQ(actions[1]->text(), Utf8("复制摘要"));
  EXPECT_TRUE(actions[1]->shortcut().isEmpty());
}

// In the child: the box shows the message while the window stays usable, a key typed meanwhile
// runs no bound routine, and closing the box ends the process with -1.
TEST(QtRuntimeError, AllocationFailureShowsTheMessageAndEndsWithMinusOne) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  auto failToAllocate = [] {
    static CountingBackend<> backend(toolkit::NativeBackend());
    backend.heapLimit = 999;
    if (!LoadMainWindow(backend)) std::exit(3);
    QTimer::singleShot(50, [] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) continue;
        QTest::keyClicks(ControlWidget(MainWindowControl::编辑框1), "1");
        const int recalcs = backend.TextsSet(ControlRefOf(MainWindowControl::标签2));
        std::fprintf(stderr, "[%s] recalculations meanwhile: %d\n",
                     box->text().toStdString().c_str(), recalcs);
        box->button(QMessageBox::Ok)->click();
      }
    });
    QTimer::singleShot(0, [] { toolkit::AllocateMemory(1234); });
    toolkit::RunMessageLoop();
    std::exit(4);
  };
  EXPECT_EXIT(failToAllocate(), testing::ExitedWithCode(255),
              "\\[运行时出错!\r\n\r\n错误信息：分配 1234 字节内存失败!\r\n\\] "
              "recalculations meanwhile: 0");
}

// In the child: shows what the error box says on stderr, then closes it.
void PrintAndCloseErrorBoxSoon() {
  QTimer::singleShot(50, [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      std::fprintf(stderr, "[%s]\n", box->text().toStdString().c_str());
      box->button(QMessageBox::Ok)->click();
    }
  });
}

// Typing the 30001st character: reading the box for the recalculation converts it to CP936 in a
// buffer of two bytes a character and one for a "?", which operator new refuses.
TEST(QtRuntimeError, ARefusedConversionBufferEndsWithItsSizeNeverWithAnAbort) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  auto refuseTheBuffer = [] {
    static CountingBackend<> backend(toolkit::NativeBackend());
    if (!LoadMainWindow(backend)) std::exit(3);
    auto* edit = static_cast<QLineEdit*>(ControlWidget(MainWindowControl::编辑框1));
    edit->setText(QString(30000, u'7'));
    PrintAndCloseErrorBoxSoon();
    refusing_new::RefuseRequest(1, 60000);
    QTest::keyClick(edit, Qt::Key_7);
    std::exit(4);
  };
  EXPECT_EXIT(refuseTheBuffer(), testing::ExitedWithCode(255),
              "\\[运行时出错!\r\n\r\n错误信息：分配 60003 字节内存失败!\r\n\\]");
}

// Qt's own allocations (a QString it grows on an event's way) fail with std::bad_alloc and no
// size: the runtime error all the same.
TEST(QtRuntimeError, QtsOwnRefusalOnAnEventEndsAsTheRuntimeError) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  auto refuseInAnEvent = [] {
    static CountingBackend<> backend(toolkit::NativeBackend());
    if (!LoadMainWindow(backend)) std::exit(3);
    PrintAndCloseErrorBoxSoon();
    QTimer::singleShot(0, [] { throw std::bad_alloc(); });
    toolkit::RunMessageLoop();
    std::exit(4);
  };
  EXPECT_EXIT(refuseInAnEvent(), testing::ExitedWithCode(255),
              "\\[运行时出错!\r\n\r\n错误信息：分配 0 字节内存失败!\r\n\\]");
}

// The program's own loop: it ends with exit code 0 when the window is closed, either way.
TEST(QtProgram, EndsWithZeroOnEscAndOnTheCloseButton) {
  QTimer::singleShot(0, [] {
    if (!QTest::qWaitForWindowActive(MainWindowWidget())) return;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(RunProgram(toolkit::NativeBackend()), 0);
  EXPECT_EQ(MainWindowWidget(), nullptr);
  QTimer::singleShot(0, [] { MainWindowWidget()->close(); });
  EXPECT_EQ(RunProgram(toolkit::NativeBackend()), 0);
  EXPECT_EQ(MainWindowWidget(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace qt_tests

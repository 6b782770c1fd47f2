// What Qt itself writes in the program's windows, and the reasons a failed save gives: Chinese,
// as every text of the program is, in any locale.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <cerrno>
#include <memory>
#include <system_error>

#include "convert/cp936_literal.h"
#include "tests/qt/main_window_fixture.h"
#include "toolkit/native_backend.h"
#include "toolkit/qt/qt_translations.h"

namespace qt_tests {
namespace {

class QtLanguage : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadMainWindow(backend)); }
  void TearDown() override { UnloadMainWindow(backend); }

  CountingBackend<> backend{toolkit::NativeBackend()};
};

QStringList MenuTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

TEST_F(QtLanguage, TheEditBoxesContextMenuIsChinese) {
  auto* box = qobject_cast<QLineEdit*>(ControlWidget(MainWindowControl::编辑框1));
  ASSERT_NE(box, nullptr);
  const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  const QStringList texts = MenuTexts(*menu);
  EXPECT_TRUE(texts.contains(QString::fromUtf8("复制(&C)\tCtrl+C")))
      << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains(QString::fromUtf8("全选\tCtrl+A"))) << texts.join('|').toStdString();
}

TEST_F(QtLanguage, MessageBoxButtonsAreChinese) {
  QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel,
                  MainWindowWidget());
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8("确定"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("取消"));
}

// The program without it starts in Qt's English: tests/qt/real_x_test runs it so.
TEST_F(QtLanguage, AMissingTranslationIsNoErrorAndChangesNothing) {
  EXPECT_EQ(toolkit::qt::InstallQtTranslation(QStringLiteral("/nonexistent/translations")),
            nullptr);
  QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok, MainWindowWidget());
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8("确定"))
      << "a missing translation must leave the installed one alone";
}

// The reasons come from errno: the C library's text would be English (or the locale's).
TEST_F(QtLanguage, AFailedSavesReasonIsChinese) {
  EXPECT_EQ(backend.ErrorReason({EROFS, std::generic_category()}), "文件系统是只读的"_cp936);
  EXPECT_EQ(backend.ErrorReason({EACCES, std::generic_category()}), "没有权限"_cp936);
  EXPECT_EQ(backend.ErrorReason({EPIPE, std::generic_category()}), "错误 32"_cp936);
}

}  // namespace
}  // namespace qt_tests

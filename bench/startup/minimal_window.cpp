// The floor for the calculator's start-up: the least Qt 6 Widgets window that shows what the
// calculator shows at start, the same Chinese caption, labels and radio buttons in the same font
// request, so that both load the same CJK font; built with the same compiler, flags and Qt as
// the program. No icon, no menu, no conversions.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("云岚信用卡步步安分期"));
  window.setFixedSize(195, 302);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  window.setFont(font);
  QLineEdit amount(&window);
  amount.setGeometry(8, 8, 152, 24);
  QLabel yuan(QStringLiteral("元"), &window);
  yuan.setGeometry(168, 8, 40, 32);
  QRadioButton terms[] = {QRadioButton(QStringLiteral("12期"), &window),
                          QRadioButton(QStringLiteral("18期"), &window),
                          QRadioButton(QStringLiteral("24期"), &window)};
  for (int i = 0; i < 3; ++i) terms[i].setGeometry(8 + 64 * i, 40, 64, 24);
  terms[2].setChecked(true);
  QLabel summary(QStringLiteral("请输入透支金额"), &window);
  summary.setGeometry(6, 64, 176, 104);
  summary.setWordWrap(true);
  QLabel repaid(QStringLiteral("已偿还:"), &window);
  repaid.setGeometry(8, 172, 40, 32);
  QLineEdit count(&window);
  count.setGeometry(56, 176, 104, 24);
  QLabel term(QStringLiteral("期"), &window);
  term.setGeometry(168, 172, 40, 32);
  window.show();
  return QApplication::exec();
}

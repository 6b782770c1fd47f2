// The floor for the calculator's start-up: the least Qt 6 Widgets window with an edit box and a
// label, built with the same compiler, flags and Qt as the program.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(195, 302);
  QLineEdit edit(&window);
  edit.setGeometry(8, 8, 152, 24);
  QLabel label(QStringLiteral("0.00"), &window);
  label.setGeometry(6, 64, 176, 104);
  window.show();
  return QApplication::exec();
}

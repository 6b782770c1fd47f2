/*
 * Loads Qt's own texts in Chinese into the running application and names Qt's folder for them.
 */
#include "toolkit/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace toolkit::qt {

QTranslator* InstallQtTranslation(const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_zh_CN"), folder) &&
      QCoreApplication::installTranslator(translator))
    return translator;
  // Without this a failed attempt would stay with the application until it ends.
  delete translator;
  return nullptr;
}

QString QtTranslationsFolder() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}  // namespace toolkit::qt

// Qt's own texts in the program's language.
#pragma once

class QString;
class QTranslator;

namespace toolkit::qt {

// Installs Qt's Simplified Chinese translation (qtbase_zh_CN) from the folder, whatever the
// locale, so that what Qt itself writes (the file dialog and its overwrite question, message
// boxes' buttons, the edit boxes' context menu) is Chinese like the program's own texts. The
// translator belongs to the application; null when the folder has no such translation, and Qt's
// texts stay English.
QTranslator* InstallQtTranslation(const QString& folder);

// Where this Qt keeps its translations (qt.conf may move it).
QString QtTranslationsFolder();

}  // namespace toolkit::qt

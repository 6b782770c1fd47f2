// Qt widgets built from the window description: the top-level window and one widget per control,
// with the look each kind asks for. Nothing here reacts to the user; event_translator.h reports.
#pragma once

#include <QFont>
#include <QIcon>
#include <QWidget>
#include <string>
#include <string_view>

#include "toolkit/window_description.h"

namespace toolkit::qt {

// The colours of every window of the program, set once on the application: the button face
// behind the controls, white edit boxes, black text. One palette for all windows, since Qt's
// style keys the images it caches (a push button's face) by the palette, and a palette set on a
// window is a new one each time.
void InstallProgramPalette();

// A top-level window with a title bar, window menu and close button, and the minimise and
// maximise buttons when it is resizable; its client area sized for the given outer size as if
// the frame were empty (outer_size.h fits it to the real frame once shown).
QWidget* CreateTopLevel(const WindowDescription& window);

// The control as a child of the window (or of its scrolled pane's contents), in its initial
// state, at its place.
QWidget* CreateControl(const ControlDescription& control, QWidget* window);

// Tells assistive technology that the label's text says what the named control is for.
void RelateLabel(QWidget* label, QWidget* named);

// A text view's text in Qt's form (one line feed a line) from CP936 with CR LF, and back.
QString ViewText(std::string_view cp936);
std::string ViewTextCp936(const QString& text);

// The font a request names: its face first, then fallbacks that draw Chinese; a request without
// a face is the default GUI font.
QFont FontFor(const FontRequest& request);

// The program icon compiled into the program under the resource's name, made once and shared by
// every window; null when there is none.
QIcon ProgramIcon(const char* resourceName);

}  // namespace toolkit::qt

// The scenarios' driver for the Windows backend: the user's input goes in as Windows delivers it
// (key messages to the focused control, translated by the loop; mouse button messages at a
// control's centre; the clipboard and Ctrl+V; a right click, then the menu's keys), and what the
// windows show is read back from the native controls (GetWindowTextW, BM_GETCHECK, GetFocus,
// IsWindowEnabled, the clipboard's CF_UNICODETEXT). Message boxes are recorded and closed at
// once, and the save dialog answers what the scenario says, through the counting backend.
#pragma once

#include "tests/scenarios/scenario.h"
#include "tests/support/counting_backend.h"
#include "toolkit/win32/win32_backend.h"
#include "toolkit/win32/windows_api.h"

namespace win32_tests {

// The program runs on the native backend, counted.
using CountingBackend = ::CountingBackend<toolkit::win32::Win32Backend>;

class Win32Driver final : public scenarios::Driver {
 public:
  explicit Win32Driver(CountingBackend& backend);

  void Type(std::string_view ascii) override;
  void Paste(std::string_view cp936) override;
  void Press(toolkit::Key key, toolkit::Modifiers modifiers) override;
  void Click(toolkit::ControlRef control) override;
  void ChooseFromMenu(toolkit::ControlRef on, int item) override;

  bool IsOpen(int window) override;
  std::string Text(toolkit::ControlRef control) override;
  bool Checked(toolkit::ControlRef control) override;
  bool Enabled(toolkit::ControlRef control) override;
  int Focused(int window) override;
  int MarkedRow(toolkit::ControlRef control) override;
  int TextsSet(toolkit::ControlRef control) override;
  bool Closed() override;

  std::string Clipboard() override;
  void AnswerSaveDialog(std::optional<std::filesystem::path> path) override;
  int MessageBoxes() override;

  // The close button of the title bar, as the window menu's Close also sends it.
  void PressCloseButton();
  // Closes the window with its close button unless the session closed it, and runs the
  // messages until the loop is asked to quit.
  void Finish();

 private:
  HWND Handle(toolkit::ControlRef control) const;
  // One key pressed and released on the focused control with the given modifiers held.
  void Stroke(BYTE virtualKey, toolkit::Modifiers modifiers);
  void Run();
  // A left button pressed and released at the centre of a control.
  void ClickAt(HWND target);

  CountingBackend& backend_;
  HWND window_;
  bool quitSeen_ = false;
};

}  // namespace win32_tests

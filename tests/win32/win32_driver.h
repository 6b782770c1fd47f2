// The scenarios' driver for the Windows backend: the user's input goes in as Windows delivers it
// (key messages to the focused control, translated by the loop; mouse button messages at a
// control's centre; the clipboard and Ctrl+V), and what the window shows is read back from the
// native controls (GetWindowTextA, BM_GETCHECK, GetFocus).
#pragma once

#include "tests/scenarios/scenario.h"
#include "tests/win32/counting_backend.h"
#include "toolkit/win32/windows_api.h"

namespace win32_tests {

class Win32Driver final : public scenarios::Driver {
 public:
  explicit Win32Driver(CountingBackend& backend);

  void Type(std::string_view ascii) override;
  void Paste(std::string_view cp936) override;
  void Press(toolkit::Key key, toolkit::Modifiers modifiers) override;
  void Click(Control control) override;
  std::string Text(Control control) override;
  bool Checked(Control control) override;
  Control Focused() override;
  int TextsSet(Control control) override;
  bool Closed() override;

  // The close button of the title bar, as the window menu's Close also sends it.
  void PressCloseButton();
  // Closes the window with its close button unless the session closed it, and runs the
  // messages until the loop is asked to quit.
  void Finish();

 private:
  HWND Handle(Control control) const;
  // One key pressed and released on the focused control with the given modifiers held.
  void Stroke(BYTE virtualKey, toolkit::Modifiers modifiers);
  void Run();

  CountingBackend& backend_;
  HWND window_;
  bool quitSeen_ = false;
};

}  // namespace win32_tests

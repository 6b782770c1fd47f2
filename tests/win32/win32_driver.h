// The scenarios' driver for the Windows backend: the user's input goes in as Windows delivers it
// (key messages to the focused control, translated by the loop; mouse button messages at a
// control's centre; the clipboard and Ctrl+V; a right click, then the menu's keys), and what the
// windows show is read back from the native controls (GetWindowTextA, BM_GETCHECK, GetFocus,
// IsWindowEnabled, the clipboard's CF_UNICODETEXT). Message boxes are recorded and closed at
// once, and the save dialog answers what the scenario says, through the counting backend.
#pragma once

#include "tests/scenarios/scenario.h"
#include "tests/win32/counting_backend.h"
#include "toolkit/win32/windows_api.h"

namespace win32_tests {

class Win32Driver final : public scenarios::DetailsDriver {
 public:
  explicit Win32Driver(CountingBackend& backend);

  void Type(std::string_view ascii) override;
  void Paste(std::string_view cp936) override;
  void Press(toolkit::Key key, toolkit::Modifiers modifiers) override;
  void Click(MainWindowControl control) override;
  std::string Text(MainWindowControl control) override;
  bool Checked(MainWindowControl control) override;
  MainWindowControl Focused() override;
  int TextsSet(MainWindowControl control) override;
  bool Closed() override;

  void ChooseFromMenu(std::optional<MainWindowControl> on, int item) override;
  void ClickDetails(scenarios::Details control) override;
  std::optional<std::string> DetailsText() override;
  bool SaveEnabled() override;
  std::optional<scenarios::Details> DetailsFocused() override;
  std::string Clipboard() override;
  void AnswerSaveDialog(std::optional<std::filesystem::path> path) override;
  int MessageBoxes() override;

  // The close button of the title bar, as the window menu's Close also sends it.
  void PressCloseButton();
  // Closes the window with its close button unless the session closed it, and runs the
  // messages until the loop is asked to quit.
  void Finish();

 private:
  HWND Handle(MainWindowControl control) const;
  HWND DetailsHandle(scenarios::Details control) const;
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

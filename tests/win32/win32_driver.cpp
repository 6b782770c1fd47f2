/*
 * Plays a user by posting messages to the native controls and then running the queue, so the input
 * is handled before the method returns. Keys go through Stroke, which holds the modifiers in the
 * thread's keyboard state while the press and the release are dispatched. What the windows show is
 * read from the controls or from the backend. A WM_QUIT taken from the queue by one of the pumps
 * is gone for good, so quitSeen_ remembers it for Closed and Finish.
 */
#include "tests/win32/win32_driver.h"

#include <cstring>
#include <string>

#include "tests/win32/message_pump.h"
#include "tests/win32/wide_clipboard.h"
#include "tests/win32/window_text.h"
#include "toolkit/win32/wide_text.h"
#include "ui/program_windows.h"

namespace win32_tests {
namespace {

BYTE VirtualKeyOf(toolkit::Key key) {
  switch (key) {
    case toolkit::Key::kTab:
      return VK_TAB;
    case toolkit::Key::kEscape:
      return VK_ESCAPE;
    case toolkit::Key::kEnter:
      return VK_RETURN;
    case toolkit::Key::kF1:
      return VK_F1;
    case toolkit::Key::kLeft:
      return VK_LEFT;
    case toolkit::Key::kRight:
      return VK_RIGHT;
    case toolkit::Key::kUp:
      return VK_UP;
    case toolkit::Key::kDown:
      return VK_DOWN;
    case toolkit::Key::kC:
      return 'C';
    case toolkit::Key::kD:
      return 'D';
    case toolkit::Key::kOther:
      break;
  }
  return 0;
}

// The lParam of a key message: repeat count 1 in the low word, the scan code from bit 16, and for
// a release bits 30 and 31. Tab, scan code 0x0F, gives 0x000F0001 going down and 0xC00F0001 coming
// up.
LPARAM KeyParameter(BYTE virtualKey, bool release) {
  const auto scanCode = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
  LPARAM parameter = 1 | (scanCode << 16);
  if (release) parameter |= static_cast<LPARAM>(0xC0000000u);
  return parameter;
}

// Holds the modifier keys down in the thread's keyboard state, which is what GetKeyState reads
// and TranslateMessage translates with, for as long as it lives.
class HeldModifiers {
 public:
  explicit HeldModifiers(toolkit::Modifiers modifiers) {
    GetKeyboardState(saved_);
    // Starts from the present state, so other keys keep theirs; a modifier that is not asked for
    // is set to up, even if it was down.
    BYTE held[256];
    std::memcpy(held, saved_, sizeof held);
    Hold(held, VK_SHIFT, VK_LSHIFT, modifiers.shift);
    Hold(held, VK_CONTROL, VK_LCONTROL, modifiers.ctrl);
    Hold(held, VK_MENU, VK_LMENU, modifiers.alt);
    SetKeyboardState(held);
  }
  ~HeldModifiers() { SetKeyboardState(saved_); }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  // Sets the general key and the left-hand one alike, so that code asking for either gets the same
  // answer. The high bit, 0x80, means down.
  static void Hold(BYTE* state, int key, int leftKey, bool down) {
    const BYTE value = down ? 0x80 : 0;
    state[key] = value;
    state[leftKey] = value;
  }
  BYTE saved_[256];
};

// Empty when the clipboard cannot be opened or has no Unicode text. The data stays the
// clipboard's, so it is unlocked but not freed.
std::string ClipboardText(HWND owner) {
  if (!OpenClipboard(owner)) return {};
  std::string text;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* wide = data == nullptr ? nullptr : static_cast<const wchar_t*>(GlobalLock(data));
  if (wide != nullptr) {
    text = toolkit::win32::FromWide(wide);
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// Unlike Stroke it does not run the queue: the keys have to be still waiting when a menu starts
// its loop.
void PostKey(HWND target, BYTE virtualKey) {
  PostMessageA(target, WM_KEYDOWN, virtualKey, KeyParameter(virtualKey, false));
  PostMessageA(target, WM_KEYUP, virtualKey, KeyParameter(virtualKey, true));
}

}  // namespace

Win32Driver::Win32Driver(CountingBackend& backend)
    : backend_(backend), window_(static_cast<HWND>(backend.Native().WindowHandle())) {
  // Set before any message runs, since a box left open would hold the test in its modal loop.
  backend_.answerMessageBoxes = true;
  quitSeen_ = Settle(100);
}

HWND Win32Driver::Handle(toolkit::ControlRef control) const {
  return static_cast<HWND>(backend_.Native().ControlHandle(control.window, control.control));
}

void Win32Driver::Run() {
  quitSeen_ = Pump() || quitSeen_;
}

void Win32Driver::Stroke(BYTE virtualKey, toolkit::Modifiers modifiers) {
  HeldModifiers held(modifiers);
  // Taken once: the release goes where the press went, even if the press moved the focus, as Tab
  // does. With no focus the window itself gets the key.
  HWND target = GetFocus() != nullptr ? GetFocus() : window_;
  PostMessageA(target, WM_KEYDOWN, virtualKey, KeyParameter(virtualKey, false));
  // Runs while held is alive, because the modifiers are read when the message is handled, not when
  // it is posted.
  Run();
  PostMessageA(target, WM_KEYUP, virtualKey, KeyParameter(virtualKey, true));
  Run();
}

void Win32Driver::Type(std::string_view ascii) {
  for (const char c : ascii) {
    // The key that types the character on this keyboard layout, and the shift state it needs;
    // the loop's TranslateMessage turns it back into WM_CHAR.
    const SHORT key = VkKeyScanA(c);
    // The low byte is the key, bit 0x100 is Shift. On a US layout % gives 0x135: the 5 key, 0x35,
    // with Shift. Ctrl and Alt are not passed on, so a character must need no more than Shift.
    Stroke(static_cast<BYTE>(key & 0xFF), {(key & 0x100) != 0, false, false});
  }
}

void Win32Driver::Paste(std::string_view cp936) {
  // If the text did not get onto the clipboard, Ctrl+V would paste whatever was there before, so
  // no key is pressed.
  if (!PutWideOnClipboard(window_, toolkit::win32::ToWide(cp936))) return;
  Stroke('V', {false, true, false});
}

void Win32Driver::Press(toolkit::Key key, toolkit::Modifiers modifiers) {
  Stroke(VirtualKeyOf(key), modifiers);
}

void Win32Driver::Click(toolkit::ControlRef control) {
  ClickAt(Handle(control));
}

void Win32Driver::ChooseFromMenu(toolkit::ControlRef on, int item) {
  const bool background = on.control == toolkit::kNoControl;
  HWND target =
      background ? static_cast<HWND>(backend_.Native().WindowHandle(on.window)) : Handle(on);
  RECT client{};
  GetClientRect(target, &client);
  // The background: a corner no control covers.
  const LPARAM at = background ? MAKELPARAM(2, 2) : MAKELPARAM(client.right / 2, client.bottom / 2);
  // Everything is posted before the one Run: the release opens the menu, and the call handling it
  // does not return until the menu closes.
  PostMessageA(target, WM_RBUTTONDOWN, MK_RBUTTON, at);
  PostMessageA(target, WM_RBUTTONUP, 0, at);
  // The keys wait in the queue for the menu's own loop: down to the item, then Enter.
  for (int i = 0; i <= item; ++i) PostKey(window_, VK_DOWN);
  // A menu opens with nothing marked, so item 0 takes one Down and item 2 takes three.
  PostKey(window_, VK_RETURN);
  Run();
}

void Win32Driver::ClickAt(HWND target) {
  RECT client{};
  GetClientRect(target, &client);
  const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
  PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  Run();
  PostMessageA(target, WM_LBUTTONUP, 0, centre);
  Run();
}

bool Win32Driver::IsOpen(int window) {
  HWND handle = static_cast<HWND>(backend_.Native().WindowHandle(window));
  return handle != nullptr && IsWindowVisible(handle);
}

// A ListView holds its rows as items, not as its window text: the backend gives them as the
// table's text.
std::string Win32Driver::Text(toolkit::ControlRef control) {
  HWND handle = Handle(control);
  wchar_t name[32] = {};
  GetClassNameW(handle, name, 32);
  if (std::wstring_view(name) == WC_LISTVIEWW)
    return backend_.ControlText(control.window, control.control);
  return WindowText(handle);
}

bool Win32Driver::Checked(toolkit::ControlRef control) {
  return SendMessageA(Handle(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Win32Driver::Enabled(toolkit::ControlRef control) {
  HWND handle = Handle(control);
  return handle != nullptr && IsWindowEnabled(handle);
}

// GetFocus gives a handle, so the window's controls are tried in turn for their index; kNoControl
// also when the focus is in another window.
int Win32Driver::Focused(int window) {
  HWND focus = GetFocus();
  const std::size_t controls = ProgramWindows()[static_cast<std::size_t>(window)]->controls.size();
  for (std::size_t i = 0; i < controls && focus != nullptr; ++i) {
    if (Handle({window, static_cast<int>(i)}) == focus) return static_cast<int>(i);
  }
  return toolkit::kNoControl;
}

// A ListView draws the marked row from what the backend keeps of the table.
int Win32Driver::MarkedRow(toolkit::ControlRef control) {
  const toolkit::TableContent* table = backend_.Native().TableOf(control.window, control.control);
  return table == nullptr ? toolkit::kNoRow : table->markedRow;
}

int Win32Driver::TextsSet(toolkit::ControlRef control) {
  return backend_.TextsSet(control);
}

bool Win32Driver::Closed() {
  // A destroyed window is not enough: the loop must have been asked to quit as well.
  return !IsWindow(window_) && backend_.destroyed && quitSeen_;
}

void Win32Driver::PressCloseButton() {
  PostMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
  Run();
}

std::string Win32Driver::Clipboard() {
  return ClipboardText(window_);
}

void Win32Driver::AnswerSaveDialog(std::optional<std::filesystem::path> path) {
  // The scenario's folder has an ASCII path, the same bytes in any ANSI code page.
  backend_.saveDialogAnswer = path ? std::optional(path->string()) : std::nullopt;
}

int Win32Driver::MessageBoxes() {
  return static_cast<int>(backend_.messageBoxes.size());
}

void Win32Driver::Finish() {
  if (IsWindow(window_)) PressCloseButton();
  // At most 100 rounds of 10 ms, about a second, so a program that posts no WM_QUIT cannot hold
  // the test here.
  for (int round = 0; round < 100 && !quitSeen_; ++round) quitSeen_ = Settle(10);
}

}  // namespace win32_tests

// What only the Windows program can show: the native window's frame, place and size, the
// controls' classes, styles, fonts and colours, the icons, the code page, the heap and the
// current directory, each read back from Windows itself on the running program. They run at the
// DPI of the Wine prefix (tools/with-wine --dpi), where every size is the described one scaled.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "convert/cp936_literal.h"
#include "tests/support/refusing_new.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/prefix_dpi.h"
#include "tests/win32/program_session.h"
#include "toolkit/memory_service.h"
#include "toolkit/placement.h"
#include "toolkit/win32/windows_api.h"
#include "ui/main_window.h"
#include "ui/main_window_controls.h"
#include "ui/program_windows.h"

namespace win32_tests {
namespace {

HWND WindowOf(CountingBackend& backend) {
  return static_cast<HWND>(backend.Native().WindowHandle());
}

HWND ControlOf(CountingBackend& backend, MainWindowControl control) {
  return static_cast<HWND>(backend.Native().ControlHandle(static_cast<int>(control)));
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

RECT OuterRectOf(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return outer;
}

// In the window's client coordinates, where the description places controls.
RECT ControlRectOf(HWND control, HWND window) {
  RECT outer = OuterRectOf(control);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&outer), 2);
  return outer;
}

LOGFONTA FontOf(HWND control) {
  LOGFONTA logical{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof logical,
             &logical);
  return logical;
}

int IconWidthOf(HWND window, WPARAM kind) {
  auto icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, kind, 0));
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return 0;
  BITMAP colour{};
  GetObjectA(info.hbmColor, sizeof colour, &colour);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return colour.bmWidth;
}

LONG StyleOf(HWND window) {
  return GetWindowLongA(window, GWL_STYLE);
}
LONG ExtendedStyleOf(HWND window) {
  return GetWindowLongA(window, GWL_EXSTYLE);
}

TEST(Win32Window, RunsInTheChineseAnsiCodePage) {
  EXPECT_EQ(GetACP(), 936u);
}

TEST(Win32Window, TheScreenIsAtThePrefixsDpi) {
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), PrefixDpi());
  ReleaseDC(nullptr, screen);
}

// Centred in device-independent pixels, then scaled: at 144 DPI on 1920 x 1080 the screen is
// 1280 x 720, the window 293 x 453 at 813, 314.
TEST(Win32Window, OuterRectangleIsCentredAndExactlyTheDescribedSize) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    const RECT outer = OuterRectOf(WindowOf(backend));
    const int dpi = PrefixDpi();
    const toolkit::Rect expected =
        toolkit::CentredOn(MulDiv(GetSystemMetrics(SM_CXSCREEN), 96, dpi),
                           MulDiv(GetSystemMetrics(SM_CYSCREEN), 96, dpi), 195, 302);
    EXPECT_EQ(outer.left, AtDpi(expected.left));
    EXPECT_EQ(outer.top, AtDpi(expected.top));
    EXPECT_EQ(outer.right - outer.left, AtDpi(195));
    EXPECT_EQ(outer.bottom - outer.top, AtDpi(302));
  });
}

TEST(Win32Window, HasAFixedFrameWithTitleBarMenuAndCloseButtonOnly) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    HWND window = WindowOf(backend);
    const LONG style = StyleOf(window);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_NE(style & WS_VISIBLE, 0);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_EQ(style & (WS_MINIMIZE | WS_MAXIMIZE | WS_DISABLED), 0);
    EXPECT_EQ(ExtendedStyleOf(window) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr) << "an owned window leaves the task bar";
    // The window menu keeps Move and Close but offers no size change.
    HMENU menu = GetSystemMenu(window, FALSE);
    EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_NE(GetMenuState(menu, SC_MOVE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  });
}

TEST(Win32Window, CaptionIsTheDescribedBytes) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    char caption[64] = {};
    GetWindowTextA(WindowOf(backend), caption, sizeof caption);
    EXPECT_STREQ(caption, MainWindow().caption);
  });
}

std::vector<std::wstring> menuItemsSeen;

// Runs inside the menu's own loop: reads the items of the open context menu, then closes it.
void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND popup = FindWindowA("#32768", nullptr);
  if (popup == nullptr || !IsWindowVisible(popup)) return;
  KillTimer(nullptr, timer);
  auto* menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
    menuItemsSeen.emplace_back(text);
  }
  EndMenu();
}

// The TAB puts the keys at the menu's right edge, as every Windows menu shows its shortcuts.
TEST(Win32Window, TheContextMenuShowsTheDetailsShortcut) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    menuItemsSeen.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, ReadAndCloseMenu);
    HWND window = WindowOf(backend);
    // As the keyboard's menu key asks for it; returns once the menu has closed.
    SendMessageA(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), -1);
    KillTimer(nullptr, timer);
    const std::vector<std::wstring> expected = {L"分期明细…\tCtrl+D", L"复制摘要"};
    EXPECT_EQ(menuItemsSeen, expected);
  });
}

TEST(Win32Window, ShowsTheProgramIconLargeAndSmall) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    HWND window = WindowOf(backend);
    for (const auto& [kind, size] :
         {std::pair{WPARAM{ICON_BIG}, AtDpi(32)}, std::pair{WPARAM{ICON_SMALL}, AtDpi(16)}}) {
      auto icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, kind, 0));
      ASSERT_NE(icon, nullptr) << size;
      ICONINFO info{};
      ASSERT_TRUE(GetIconInfo(icon, &info));
      BITMAP colour{};
      GetObjectA(info.hbmColor, sizeof colour, &colour);
      EXPECT_EQ(colour.bmWidth, size);
      EXPECT_EQ(colour.bmHeight, size);
      EXPECT_EQ(colour.bmBitsPixel, 32);
      DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
    }
  });
}

TEST(Win32Window, ControlsStandWhereTheDescriptionPutsThem) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    const auto& controls = MainWindow().controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      HWND control = ControlOf(backend, static_cast<MainWindowControl>(i));
      const RECT outer = ControlRectOf(control, WindowOf(backend));
      const toolkit::Rect& rect = controls[i].rect;
      EXPECT_EQ(outer.left, AtDpi(rect.left)) << controls[i].name;
      EXPECT_EQ(outer.top, AtDpi(rect.top)) << controls[i].name;
      EXPECT_EQ(outer.right - outer.left, AtDpi(rect.width)) << controls[i].name;
      EXPECT_EQ(outer.bottom - outer.top, AtDpi(rect.height)) << controls[i].name;
      EXPECT_TRUE(IsWindowVisible(control)) << controls[i].name;
      EXPECT_TRUE(IsWindowEnabled(control)) << controls[i].name;
    }
  });
}

TEST(Win32Window, EditBoxesAreSunkenSingleLinesThatScroll) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    for (MainWindowControl box : {MainWindowControl::编辑框1, MainWindowControl::编辑框2}) {
      HWND edit = ControlOf(backend, box);
      EXPECT_EQ(ClassOf(edit), "Edit");
      EXPECT_NE(ExtendedStyleOf(edit) & WS_EX_CLIENTEDGE, 0);
      EXPECT_NE(StyleOf(edit) & ES_AUTOHSCROLL, 0);
      EXPECT_EQ(StyleOf(edit) & (ES_MULTILINE | ES_READONLY | ES_PASSWORD | ES_NOHIDESEL |
                                 ES_UPPERCASE | ES_LOWERCASE | ES_NUMBER | WS_VSCROLL | WS_HSCROLL),
                0);
      EXPECT_EQ(StyleOf(edit) & (ES_CENTER | ES_RIGHT), 0);
    }
  });
}

TEST(Win32Window, RadioBoxesAreAutomaticWithWrappingCaptions) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    for (MainWindowControl radio :
         {MainWindowControl::单选框1, MainWindowControl::单选框2, MainWindowControl::单选框3}) {
      HWND button = ControlOf(backend, radio);
      EXPECT_EQ(ClassOf(button), "Button");
      EXPECT_EQ(StyleOf(button) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
      EXPECT_NE(StyleOf(button) & BS_MULTILINE, 0);
      EXPECT_EQ(StyleOf(button) & (BS_PUSHLIKE | BS_FLAT | BS_LEFTTEXT), 0);
    }
  });
}

TEST(Win32Window, LabelsShowPlainTextWrappedOrCentredOnOneLine) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    for (MainWindowControl label : {MainWindowControl::标签2, MainWindowControl::标签5}) {
      HWND summary = ControlOf(backend, label);
      EXPECT_EQ(ClassOf(summary), "Static");
      EXPECT_EQ(StyleOf(summary) & SS_TYPEMASK, SS_LEFT);
      EXPECT_EQ(StyleOf(summary) & SS_CENTERIMAGE, 0) << "one line only: no word wrap";
      EXPECT_NE(StyleOf(summary) & SS_NOPREFIX, 0);
      EXPECT_NE(ExtendedStyleOf(summary) & WS_EX_CLIENTEDGE, 0);
    }
    for (MainWindowControl label :
         {MainWindowControl::标签1, MainWindowControl::标签3, MainWindowControl::标签4}) {
      HWND fixed = ControlOf(backend, label);
      EXPECT_EQ(StyleOf(fixed) & SS_TYPEMASK, SS_LEFT);
      EXPECT_NE(StyleOf(fixed) & SS_CENTERIMAGE, 0);
      EXPECT_NE(StyleOf(fixed) & SS_NOPREFIX, 0);
      EXPECT_EQ(ExtendedStyleOf(fixed) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE), 0);
    }
  });
}

TEST(Win32Window, SummaryLabelsUseTheRequestedArialOthersTheDefaultGuiFont) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    for (MainWindowControl label : {MainWindowControl::标签2, MainWindowControl::标签5}) {
      auto font =
          reinterpret_cast<HFONT>(SendMessageA(ControlOf(backend, label), WM_GETFONT, 0, 0));
      LOGFONTA logical{};
      ASSERT_EQ(GetObjectA(font, sizeof logical, &logical), static_cast<int>(sizeof logical));
      EXPECT_EQ(logical.lfHeight, -AtDpi(12)) << "a character height of 12 pixels at 96 DPI";
      EXPECT_EQ(logical.lfWidth, 0);
      EXPECT_EQ(logical.lfWeight, 400);
      EXPECT_EQ(logical.lfItalic, 0);
      EXPECT_EQ(logical.lfUnderline, 0);
      EXPECT_EQ(logical.lfStrikeOut, 0);
      EXPECT_EQ(logical.lfCharSet, 0);
      EXPECT_EQ(logical.lfOutPrecision, 3);
      EXPECT_EQ(logical.lfClipPrecision, 2);
      EXPECT_EQ(logical.lfQuality, 1);
      EXPECT_EQ(logical.lfPitchAndFamily, 0x22);
      EXPECT_STREQ(logical.lfFaceName, "Arial");
    }
    const auto guiFont = reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT));
    for (MainWindowControl other :
         {MainWindowControl::编辑框1, MainWindowControl::标签1, MainWindowControl::单选框1,
          MainWindowControl::单选框2, MainWindowControl::单选框3, MainWindowControl::标签3,
          MainWindowControl::编辑框2, MainWindowControl::标签4}) {
      EXPECT_EQ(SendMessageA(ControlOf(backend, other), WM_GETFONT, 0, 0), guiFont);
    }
  });
}

// What Windows does when the window is dragged onto a screen of twice the DPI and back: the
// window takes the rectangle Windows proposes, everything inside is scaled anew (the default GUI
// font too, which Windows makes for the system's DPI only), and the texts stay as they were.
TEST(Win32Window, FollowsAMoveToAScreenOfAnotherDpiAndBack) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    HWND window = WindowOf(backend);
    const int systemDpi = PrefixDpi();
    const auto& controls = MainWindow().controls;
    driver.Type("1200");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < controls.size(); ++i)
      texts.push_back(driver.Text({kMainWindow, static_cast<int>(i)}));
    LOGFONTA stock{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
    for (const int dpi : {2 * systemDpi, systemDpi}) {
      const RECT before = OuterRectOf(window);
      RECT suggested{before.left + 7, before.top + 5, before.left + 7 + AtDpi(195, dpi),
                     before.top + 5 + AtDpi(302, dpi)};
      SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
      const RECT after = OuterRectOf(window);
      EXPECT_TRUE(EqualRect(&after, &suggested)) << dpi;
      for (std::size_t i = 0; i < controls.size(); ++i) {
        HWND control = ControlOf(backend, static_cast<MainWindowControl>(i));
        const RECT outer = ControlRectOf(control, window);
        const toolkit::Rect& rect = controls[i].rect;
        EXPECT_EQ(outer.left, AtDpi(rect.left, dpi)) << controls[i].name << " at " << dpi;
        EXPECT_EQ(outer.top, AtDpi(rect.top, dpi)) << controls[i].name << " at " << dpi;
        EXPECT_EQ(outer.right - outer.left, AtDpi(rect.width, dpi)) << controls[i].name;
        EXPECT_EQ(outer.bottom - outer.top, AtDpi(rect.height, dpi)) << controls[i].name;
        const int height = controls[i].font.face == nullptr ? MulDiv(stock.lfHeight, dpi, systemDpi)
                                                            : -AtDpi(controls[i].font.height, dpi);
        EXPECT_EQ(FontOf(control).lfHeight, height) << controls[i].name << " at " << dpi;
        EXPECT_EQ(driver.Text({kMainWindow, static_cast<int>(i)}), texts[i]) << controls[i].name;
      }
      EXPECT_EQ(IconWidthOf(window, ICON_BIG), AtDpi(32, dpi));
      EXPECT_EQ(IconWidthOf(window, ICON_SMALL), AtDpi(16, dpi));
    }
    const auto guiFont = reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(SendMessageA(ControlOf(backend, MainWindowControl::编辑框1), WM_GETFONT, 0, 0),
              guiFont)
        << "back at the system's DPI: the stock font again";
  });
}

TEST(Win32Window, ColoursAreButtonFaceWhiteEditBoxesAndBlackText) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    HWND window = WindowOf(backend);
    HDC dc = GetDC(window);
    SetTextColor(dc, RGB(1, 2, 3));
    const LRESULT labelBrush =
        SendMessageA(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(ControlOf(backend, MainWindowControl::标签2)));
    EXPECT_EQ(labelBrush, reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    SetTextColor(dc, RGB(1, 2, 3));
    const LRESULT editBrush =
        SendMessageA(window, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(ControlOf(backend, MainWindowControl::编辑框1)));
    EXPECT_EQ(editBrush, reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    ReleaseDC(window, dc);
    EXPECT_EQ(GetClassLongPtrA(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
  });
}

TEST(Win32Window, EditBoxesHoldAtMost32767Characters) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    for (const MainWindowControl control : {MainWindowControl::编辑框1, MainWindowControl::编辑框2})
      EXPECT_EQ(SendMessageA(ControlOf(backend, control), EM_GETLIMITTEXT, 0, 0), 32767);
  });
}

TEST(Win32Window, TextBlocksComeFromTheProcessHeap) {
  RunSession([](CountingBackend&, Win32Driver&) {
    void* block = toolkit::AllocateMemory(40);
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, block));
    EXPECT_GE(HeapSize(GetProcessHeap(), 0, block), 40u);
    toolkit::ReleaseMemory(block);
  });
}

TEST(Win32Window, CurrentDirectoryIsTheProgramsFolder) {
  char program[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string folder = program;
  folder.resize(folder.find_last_of('\\'));
  SetCurrentDirectoryA("C:\\");
  RunSession([&](CountingBackend&, Win32Driver&) {
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    EXPECT_EQ(lstrcmpiA(current, folder.c_str()), 0) << current << " vs " << folder;
  });
}

std::uint16_t X87ControlWord() {
  std::uint16_t word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word));
  return word;
}

TEST(Win32Window, TheProgramComputesWithTheFullX87Significand) {
  // Windows starts threads with a 53-bit significand (0x027F); the entry routine sets 64 bits,
  // round to nearest, every exception masked.
  const std::uint16_t windowsDefault = 0x027F;
  __asm__ __volatile__("fldcw %0" : : "m"(windowsDefault));
  std::uint16_t during = 0;
  RunSession([&](CountingBackend&, Win32Driver&) { during = X87ControlWord(); });
  EXPECT_EQ(during & 0x0F3F, 0x033F);
}

TEST(Win32Window, AnotherWindowsActivationTidiesTheBoxAndTheFocusComesBack) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    driver.Press(toolkit::Key::kTab, {});
    driver.Press(toolkit::Key::kTab, {});
    driver.Press(toolkit::Key::kTab, {});
    driver.Press(toolkit::Key::kTab, {});
    driver.Type("3.0");
    ASSERT_EQ(GetFocus(), ControlOf(backend, MainWindowControl::编辑框2));
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetActiveWindow(other);
    Settle(20);
    EXPECT_EQ(driver.Text(ControlRefOf(MainWindowControl::编辑框2)), "3")
        << "the box lost the focus";
    SetActiveWindow(WindowOf(backend));
    Settle(20);
    EXPECT_EQ(GetFocus(), ControlOf(backend, MainWindowControl::编辑框2)) << "back where it was";
    DestroyWindow(other);
  });
}

TEST(Win32Window, TheToolkitsFocusMoveOntoARadioBoxIsNoClick) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    // Windows' own buttons may report a click when an unchecked radio box gains the focus.
    const int before = backend.TextsSet(ControlRefOf(MainWindowControl::标签2));
    backend.Native().FocusControl(0, static_cast<int>(MainWindowControl::单选框1));
    EXPECT_EQ(backend.TextsSet(ControlRefOf(MainWindowControl::标签2)), before);
    EXPECT_EQ(SendMessageA(ControlOf(backend, MainWindowControl::单选框1), BM_GETCHECK, 0, 0),
              BST_UNCHECKED);
  });
}

TEST(Win32Window, TheSpaceBarClicksTheFocusedRadioBox) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    driver.Press(toolkit::Key::kTab, {});  // onto 单选框1, unchecked
    const int before = backend.TextsSet(ControlRefOf(MainWindowControl::标签2));
    HWND radio = GetFocus();
    ASSERT_EQ(radio, ControlOf(backend, MainWindowControl::单选框1));
    PostMessageA(radio, WM_KEYDOWN, VK_SPACE, 1);
    PostMessageA(radio, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001u));
    Pump();
    EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(ControlOf(backend, MainWindowControl::单选框3), BM_GETCHECK, 0, 0),
              BST_UNCHECKED);
    EXPECT_EQ(backend.TextsSet(ControlRefOf(MainWindowControl::标签2)), before + 1)
        << "one recalculation";
  });
}

TEST(Win32Window, DoubleByteCharactersAreJudgedWholeAndDropped) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    HWND amount = ControlOf(backend, MainWindowControl::编辑框1);
    ASSERT_EQ(GetFocus(), amount);
    // １ (full-width one) typed into an ANSI window: its two bytes, then from an input method.
    PostMessageA(amount, WM_CHAR, 0xA3, 1);
    PostMessageA(amount, WM_CHAR, 0xB1, 1);
    PostMessageA(amount, WM_IME_CHAR, 0xA3B1, 1);
    Pump();
    EXPECT_EQ(driver.Text(ControlRefOf(MainWindowControl::编辑框1)), "");
    EXPECT_EQ(driver.TextsSet(ControlRefOf(MainWindowControl::标签2)), 0)
        << "nothing typed, nothing recomputed";
    // The character after a dropped pair is judged on its own, from either path.
    PostMessageA(amount, WM_CHAR, '5', 1);
    PostMessageA(amount, WM_IME_CHAR, '7', 1);
    Pump();
    EXPECT_EQ(driver.Text(ControlRefOf(MainWindowControl::编辑框1)), "57");
    EXPECT_EQ(driver.TextsSet(ControlRefOf(MainWindowControl::标签2)), 2);
  });
}

// A lead byte that came alone (as Alt and the numeric keypad can type one) waits for the byte
// that completes its character only until the next key or focus move; what follows is judged on
// its own, however it arrives.
TEST(Win32Window, ALoneLeadByteGoesWithTheNextKeyOrFocusMove) {
  const struct {
    const char* name;
    std::function<void(Win32Driver&, HWND)> after;
    const char* expected;
  } cases[] = {
      {"a focus move away and back, then a character",
       [](Win32Driver& driver, HWND amount) {
         driver.Click(ControlRefOf(MainWindowControl::编辑框2));
         driver.Click(ControlRefOf(MainWindowControl::编辑框1));
         SendMessageA(amount, EM_SETSEL, 2, 2);
         PostMessageA(amount, WM_CHAR, '5', 1);
         Pump();
       },
       "125"},
      {"a key that types nothing, then a character",
       [](Win32Driver&, HWND amount) {
         PostMessageA(amount, WM_KEYDOWN, VK_END, 1);
         PostMessageA(amount, WM_KEYUP, VK_END, static_cast<LPARAM>(0xC0000001u));
         PostMessageA(amount, WM_CHAR, '5', 1);
         Pump();
       },
       "125"},
      {"the key of a character", [](Win32Driver& driver, HWND) { driver.Type("5"); }, "125"},
      {"the BackSpace key",
       [](Win32Driver&, HWND amount) {
         PostMessageA(amount, WM_KEYDOWN, VK_BACK, 1);
         PostMessageA(amount, WM_KEYUP, VK_BACK, static_cast<LPARAM>(0xC0000001u));
         Pump();
       },
       "1"},
  };
  for (const auto& c : cases) {
    RunSession([&](CountingBackend& backend, Win32Driver& driver) {
      HWND amount = ControlOf(backend, MainWindowControl::编辑框1);
      ASSERT_EQ(GetFocus(), amount);
      driver.Type("12");
      // Sent, not posted: Wine keeps a lone lead byte posted as WM_CHAR to itself and joins it
      // with the next posted one, so the window would never see it alone.
      SendMessageA(amount, WM_CHAR, 0xA3, 1);
      c.after(driver, amount);
      EXPECT_EQ(driver.Text(ControlRefOf(MainWindowControl::编辑框1)), c.expected) << c.name;
    });
  }
}

// Reads the error box from inside its own modal loop, then closes it as its OK button does.
struct ErrorBoxSeen {
  bool found = false;
  bool owned = true;
  std::string caption;
  std::string text;
  bool stopIcon = false;
  bool okButton = false;
  bool cancelButton = true;
};
ErrorBoxSeen* errorBoxSeen = nullptr;

BOOL CALLBACK TakeErrorBox(HWND window, LPARAM) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, "#32770") != 0) return TRUE;
  ErrorBoxSeen& seen = *errorBoxSeen;
  seen.found = true;
  seen.owned = GetWindow(window, GW_OWNER) != nullptr;
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  seen.caption = text;
  GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
  seen.text = text;
  seen.okButton = GetDlgItem(window, IDOK) != nullptr;
  seen.cancelButton = GetDlgItem(window, IDCANCEL) != nullptr;
  const HICON stop = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_HAND));
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (SendMessageA(child, STM_GETICON, 0, 0) == reinterpret_cast<LRESULT>(stop))
      seen.stopIcon = true;
  }
  PostMessageA(window, WM_COMMAND, IDOK, 0);
  return FALSE;
}

void CALLBACK LookForErrorBox(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  EnumThreadWindows(GetCurrentThreadId(), TakeErrorBox, 0);
}

TEST(Win32Window, TheErrorBoxHasNoOwnerTheCaptionTheStopIconAndOneButton) {
  toolkit::win32::Win32Backend backend;
  ErrorBoxSeen seen;
  errorBoxSeen = &seen;
  const std::string message = "运行时出错!\r\n\r\n"_cp936;  // 运行时出错!
  SetTimer(nullptr, 0, 200, LookForErrorBox);
  backend.ShowErrorBox(message);
  errorBoxSeen = nullptr;
  ASSERT_TRUE(seen.found);
  EXPECT_FALSE(seen.owned);
  EXPECT_EQ(seen.caption, "错误"_cp936);  // 错误
  EXPECT_EQ(seen.text, message);
  EXPECT_TRUE(seen.stopIcon);
  EXPECT_TRUE(seen.okButton);
  EXPECT_FALSE(seen.cancelButton);
}

// In the child: the error box's text, as hex on stderr for the parent to match.
void CALLBACK PrintErrorBox(HWND, UINT, UINT_PTR timer, DWORD) {
  static ErrorBoxSeen seen;
  errorBoxSeen = &seen;
  LookForErrorBox(nullptr, 0, timer, 0);
  std::string hex;
  for (const char c : seen.text) {
    const auto byte = static_cast<unsigned char>(c);
    hex += "0123456789ABCDEF"[byte >> 4];
    hex += "0123456789ABCDEF"[byte & 15];
  }
  std::fprintf(stderr, "box %s\n", hex.c_str());
}

// Typing the 30001st character: reading the box for the recalculation takes a buffer of 30002
// bytes, which operator new refuses; the message names that size.
TEST(Win32WindowDeathTest, ARefusedTextBufferEndsWithItsSizeNeverWithAnAbort) {
  // 运行时出错! CR LF CR LF 错误信息：分配 30002 字节内存失败! CR LF, in hex
  const std::string expected =
      "box D4CBD0D0CAB1B3F6B4ED210D0A0D0AB4EDCEF3D0C5CFA2A3BAB7D6C5E42033303030322"
      "0D7D6BDDAC4DAB4E6CAA7B0DC210D0A";
  EXPECT_EXIT(RunSession([](CountingBackend&, Win32Driver& driver) {
                driver.Paste(std::string(30000, '7'));
                SetTimer(nullptr, 0, 200, PrintErrorBox);
                refusing_new::RefuseRequest(1, 30000);
                driver.Type("7");
              }),
              ::testing::ExitedWithCode(-1), expected);
}

TEST(Win32Window, TheCloseButtonEndsTheLoopWithExitCodeZero) {
  bool closed = false;
  const int exitCode = RunSession([&](CountingBackend&, Win32Driver& driver) {
    driver.PressCloseButton();
    closed = driver.Closed();
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace win32_tests

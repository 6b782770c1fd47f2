// What only the Windows program can show: the native window's frame, place and size, the
// controls' classes, styles, fonts and colours, the icons, the code page, the heap and the
// current directory, each read back from Windows itself on the running program. They run at the
// DPI of the Wine prefix (tools/with-wine --dpi), where every size is the described one scaled.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/cp936_literal.h"
#include "tests/scenarios/expected_texts.h"
#include "tests/support/refusing_new.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/prefix_dpi.h"
#include "tests/win32/program_session.h"
#include "tests/win32/wide_clipboard.h"
#include "tests/win32/window_text.h"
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
  // The RECT is passed as two points, top left and bottom right, hence the 2.
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&outer), 2);
  return outer;
}

// A control that was never given a font answers with null; GetObjectA then fills in nothing and
// the height reads as 0.
LOGFONTA FontOf(HWND control) {
  LOGFONTA logical{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof logical,
             &logical);
  return logical;
}

// 0 when the window has no icon of this kind. GetIconInfo makes two bitmaps that belong to the
// caller and are deleted here; the icon stays the window's.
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

// The suites run under a Chinese and a Western locale (tools/with-wine --locale): whichever it
// is, the prefix must have the code page the locale stands for, or the run proves nothing.
TEST(Win32Window, RunsInTheAnsiCodePageOfThePrefixsLocale) {
  char locale[32] = {};
  const DWORD length = GetEnvironmentVariableA("WITH_WINE_LOCALE", locale, sizeof locale);
  // A length of 0 means the variable is not set, which counts as the Chinese locale.
  const bool chinese = length == 0 || std::string_view(locale, length).starts_with("zh_CN");
  EXPECT_EQ(GetACP(), chinese ? 936u : 1252u) << locale;
}

TEST(Win32Window, TheScreenIsAtThePrefixsDpi) {
  HDC screen = GetDC(nullptr);
  // The expected sizes in this suite are scaled by PrefixDpi, so they mean something only if the
  // screen really has that DPI.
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
    // The place is rounded before it is scaled: at 144 DPI (1280 - 195) / 2 gives 542, scaled 813,
    // and (720 - 302) / 2 gives 209, scaled 313.5 and rounded by MulDiv to 314.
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
    // WS_CAPTION is two bits, so the whole mask is compared; a test for nonzero would pass with a
    // plain border.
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
    // For a missing item GetMenuState gives -1, which has the MF_GRAYED bit set too, so this also
    // fails when Move is gone.
    EXPECT_NE(GetMenuState(menu, SC_MOVE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  });
}

TEST(Win32Window, CaptionIsTheDescribedBytes) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    EXPECT_EQ(WindowText(WindowOf(backend)), MainWindow().caption);
  });
}

// A timer's callback has no way to return a result, so ReadAndCloseMenu leaves the items here; the
// test clears it before opening the menu.
std::vector<std::wstring> menuItemsSeen;

// Runs inside the menu's own loop: reads the items of the open context menu, then closes it.
void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  // #32768 is the window class of Windows' menus. Until one is visible the timer is left alive to
  // try again; after that it is killed first, so the items are read once.
  HWND popup = FindWindowA("#32768", nullptr);
  if (popup == nullptr || !IsWindowVisible(popup)) return;
  KillTimer(nullptr, timer);
  auto* menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
    menuItemsSeen.emplace_back(text);
  }
  // Ends the menu's loop, without which the SendMessageA that opened the menu would not return.
  EndMenu();
}

// The TAB puts the keys at the menu's right edge, as every Windows menu shows its shortcuts.
TEST(Win32Window, TheContextMenuShowsTheDetailsShortcut) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    menuItemsSeen.clear();
    // Started before the menu is asked for, since the test is then stuck in the menu's loop and
    // only the timer's callback gets to run.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, ReadAndCloseMenu);
    HWND window = WindowOf(backend);
    // As the keyboard's menu key asks for it; returns once the menu has closed.
    SendMessageA(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), -1);
    // The callback has killed the timer if it saw a menu; this covers the case where none
    // appeared.
    KillTimer(nullptr, timer);
    const std::vector<std::wstring> expected = {L"分期明细…\tCtrl+D", L"复制摘要"};
    EXPECT_EQ(menuItemsSeen, expected);
  });
}

TEST(Win32Window, ShowsTheProgramIconLargeAndSmall) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    HWND window = WindowOf(backend);
    // The sizes are those of 96 DPI scaled: 32 and 16 there, 48 and 24 at 144 DPI.
    for (const auto& [kind, size] :
         {std::pair{WPARAM{ICON_BIG}, AtDpi(32)}, std::pair{WPARAM{ICON_SMALL}, AtDpi(16)}}) {
      auto icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, kind, 0));
      // A failed ASSERT leaves only the session's lambda, so RunSession still closes the window
      // and ends the program.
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
      // A control's place in the description is also its MainWindowControl value, so the order of
      // the two must stay the same.
      HWND control = ControlOf(backend, static_cast<MainWindowControl>(i));
      const RECT outer = ControlRectOf(control, WindowOf(backend));
      const toolkit::Rect& rect = controls[i].rect;
      EXPECT_EQ(outer.left, AtDpi(rect.left)) << controls[i].name;
      EXPECT_EQ(outer.top, AtDpi(rect.top)) << controls[i].name;
      // Width and height are scaled by themselves, not as the distance between scaled edges. At
      // 144 DPI a left of 3 and a width of 3 both become 5, which puts the right edge at 10, where
      // 6 scaled would be 9.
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
      // None of these may be set. ES_NUMBER is among them because the program filters the keys
      // itself and lets a minus sign through, which that style would refuse.
      EXPECT_EQ(StyleOf(edit) & (ES_MULTILINE | ES_READONLY | ES_PASSWORD | ES_NOHIDESEL |
                                 ES_UPPERCASE | ES_LOWERCASE | ES_NUMBER | WS_VSCROLL | WS_HSCROLL),
                0);
      // ES_LEFT is 0 and has no bit to test, so left alignment shows as neither of the others.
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
      // The kind of button is a number in the low bits, not a set of flags, so it is masked out
      // and compared whole.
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
      // Without SS_NOPREFIX an & in the text would disappear and underline the character after it.
      EXPECT_NE(StyleOf(summary) & SS_NOPREFIX, 0);
      EXPECT_NE(ExtendedStyleOf(summary) & WS_EX_CLIENTEDGE, 0);
    }
    for (MainWindowControl label :
         {MainWindowControl::标签1, MainWindowControl::标签3, MainWindowControl::标签4}) {
      HWND fixed = ControlOf(backend, label);
      EXPECT_EQ(StyleOf(fixed) & SS_TYPEMASK, SS_LEFT);
      // The opposite of the summary labels: SS_CENTERIMAGE centres the text vertically and keeps
      // it on one line.
      EXPECT_NE(StyleOf(fixed) & SS_CENTERIMAGE, 0);
      EXPECT_NE(StyleOf(fixed) & SS_NOPREFIX, 0);
      EXPECT_EQ(ExtendedStyleOf(fixed) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE), 0);
    }
  });
}

// A Chinese system links a Chinese font to the fonts the description asks for; on another, a
// font with no Chinese characters of its own gives way to a face that has them, every other
// attribute kept.
bool OnAChineseSystem() {
  return GetACP() == 936;
}

// Looks up one common Chinese character in the font. A face without it gives 0xFFFF, which is also
// the starting value, so a failed lookup counts as not drawing Chinese.
bool DrawsChinese(const LOGFONTA& logical) {
  HFONT font = CreateFontIndirectA(&logical);
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  WORD glyph = 0xFFFF;
  GetGlyphIndicesW(screen, L"\u671F", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);  // 期
  // The old font goes back before the deletion, because a font still selected into a device
  // context must not be deleted.
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return glyph != 0xFFFF;
}

// On a Chinese system the face and character set must be exactly those asked for. Elsewhere the
// substitute depends on the installed fonts, so it is judged by whether it draws Chinese, not by
// its name.
void ExpectFace(const LOGFONTA& logical, const char* asked, BYTE askedCharset, const char* name) {
  if (OnAChineseSystem()) {
    EXPECT_STREQ(logical.lfFaceName, asked) << name;
    EXPECT_EQ(logical.lfCharSet, askedCharset) << name;
  } else {
    EXPECT_TRUE(DrawsChinese(logical)) << name << " in " << logical.lfFaceName;
    EXPECT_EQ(logical.lfCharSet, GB2312_CHARSET) << name;
  }
}

TEST(Win32Window, SummaryLabelsUseTheRequestedArialOthersTheDefaultGuiFont) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    for (MainWindowControl label : {MainWindowControl::标签2, MainWindowControl::标签5}) {
      auto font =
          reinterpret_cast<HFONT>(SendMessageA(ControlOf(backend, label), WM_GETFONT, 0, 0));
      LOGFONTA logical{};
      // GetObjectA returns the number of bytes it filled in, so the full size shows that the label
      // really has a font.
      ASSERT_EQ(GetObjectA(font, sizeof logical, &logical), static_cast<int>(sizeof logical));
      // A negative height measures the characters, a positive one the whole line cell. At 144 DPI
      // this is -18.
      EXPECT_EQ(logical.lfHeight, -AtDpi(12)) << "a character height of 12 pixels at 96 DPI";
      EXPECT_EQ(logical.lfWidth, 0);
      EXPECT_EQ(logical.lfWeight, 400);
      EXPECT_EQ(logical.lfItalic, 0);
      EXPECT_EQ(logical.lfUnderline, 0);
      EXPECT_EQ(logical.lfStrikeOut, 0);
      EXPECT_EQ(logical.lfOutPrecision, 3);
      EXPECT_EQ(logical.lfClipPrecision, 2);
      EXPECT_EQ(logical.lfQuality, 1);
      EXPECT_EQ(logical.lfPitchAndFamily, 0x22);
      ExpectFace(logical, "Arial", 0, "a summary label");
    }
    // On a Chinese system these controls must have the stock font's own handle. Elsewhere they
    // have a font made from it, with another handle, so only its attributes can be compared.
    const auto guiFont = reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTA stock{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
    for (MainWindowControl other :
         {MainWindowControl::编辑框1, MainWindowControl::标签1, MainWindowControl::单选框1,
          MainWindowControl::单选框2, MainWindowControl::单选框3, MainWindowControl::标签3,
          MainWindowControl::编辑框2, MainWindowControl::标签4}) {
      HWND control = ControlOf(backend, other);
      if (OnAChineseSystem()) {
        EXPECT_EQ(SendMessageA(control, WM_GETFONT, 0, 0), guiFont);
        continue;
      }
      const LOGFONTA logical = FontOf(control);
      EXPECT_EQ(logical.lfHeight, stock.lfHeight);
      EXPECT_EQ(logical.lfWeight, stock.lfWeight);
      // The stock face and character set matter on a Chinese system only, which the continue above
      // has dealt with; here the check is that the face draws Chinese.
      ExpectFace(logical, stock.lfFaceName, stock.lfCharSet, "a control in the default GUI font");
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
    // Typed first so that the texts compared after each move include an entered amount and not
    // only what the description gives.
    driver.Type("1200");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < controls.size(); ++i)
      texts.push_back(driver.Text({kMainWindow, static_cast<int>(i)}));
    LOGFONTA stock{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
    // From 96 DPI this goes to 192 and back to 96. The way back would show sizes scaled from
    // already scaled ones, as their rounding errors add up.
    for (const int dpi : {2 * systemDpi, systemDpi}) {
      const RECT before = OuterRectOf(window);
      // Shifted by 7 and 5 as well as resized, so a window that takes the new size but stays in
      // its place fails. At 192 DPI the size is 390 x 604.
      RECT suggested{before.left + 7, before.top + 5, before.left + 7 + AtDpi(195, dpi),
                     before.top + 5 + AtDpi(302, dpi)};
      // Sent rather than posted, so the window has answered when the call returns. The DPI goes in
      // twice, for x and for y.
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
        // A control without a face of its own takes the stock font's height, which is already
        // right for the system's DPI and is scaled from there: from 96 to 192, -11 would become
        // -22. A described font is scaled from 96, so 12 becomes -24 at 192.
        const int height = controls[i].font.face == nullptr ? MulDiv(stock.lfHeight, dpi, systemDpi)
                                                            : -AtDpi(controls[i].font.height, dpi);
        EXPECT_EQ(FontOf(control).lfHeight, height) << controls[i].name << " at " << dpi;
        // A rescaling must change only sizes, so each text is compared with the one kept from
        // before the first move.
        EXPECT_EQ(driver.Text({kMainWindow, static_cast<int>(i)}), texts[i]) << controls[i].name;
      }
      EXPECT_EQ(IconWidthOf(window, ICON_BIG), AtDpi(32, dpi));
      EXPECT_EQ(IconWidthOf(window, ICON_SMALL), AtDpi(16, dpi));
    }
    const auto guiFont = reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT));
    if (OnAChineseSystem()) {
      EXPECT_EQ(SendMessageA(ControlOf(backend, MainWindowControl::编辑框1), WM_GETFONT, 0, 0),
                guiFont)
          << "back at the system's DPI: the stock font again";
    }
  });
}

TEST(Win32Window, ColoursAreButtonFaceWhiteEditBoxesAndBlackText) {
  RunSession([](CountingBackend& backend, Win32Driver&) {
    HWND window = WindowOf(backend);
    HDC dc = GetDC(window);
    // A fresh device context draws in black anyway; with another colour set first, black
    // afterwards must come from the window's answer.
    SetTextColor(dc, RGB(1, 2, 3));
    const LRESULT labelBrush =
        SendMessageA(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(ControlOf(backend, MainWindowControl::标签2)));
    // The brushes of system colours and the stock brushes are shared, so the handles themselves
    // can be compared.
    EXPECT_EQ(labelBrush, reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    // Set again, because answering for the label has already made the text black.
    SetTextColor(dc, RGB(1, 2, 3));
    const LRESULT editBrush =
        SendMessageA(window, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(ControlOf(backend, MainWindowControl::编辑框1)));
    EXPECT_EQ(editBrush, reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    ReleaseDC(window, dc);
    // A window class may name a system colour in place of a brush, as its number plus one, so that
    // colour 0 is not taken for no brush.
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
    // HeapValidate accepts the block only if it was allocated from this very heap.
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, block));
    EXPECT_GE(HeapSize(GetProcessHeap(), 0, block), 40u);
    toolkit::ReleaseMemory(block);
  });
}

TEST(Win32Window, CurrentDirectoryIsTheProgramsFolder) {
  char program[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string folder = program;
  // Cuts the backslash off too, the form GetCurrentDirectoryA gives for any folder but a drive's
  // root.
  folder.resize(folder.find_last_of('\\'));
  // Moves away first; if the tests were started in the program's folder, the check would pass
  // without the program doing anything.
  SetCurrentDirectoryA("C:\\");
  RunSession([&](CountingBackend&, Win32Driver&) {
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    // Compared without regard to case, as Windows treats paths.
    EXPECT_EQ(lstrcmpiA(current, folder.c_str()), 0) << current << " vs " << folder;
  });
}

// The control word belongs to the thread, so it has to be read on the program's thread while the
// session runs.
std::uint16_t X87ControlWord() {
  std::uint16_t word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word));
  return word;
}

TEST(Win32Window, TheProgramComputesWithTheFullX87Significand) {
  // Windows starts threads with a 53-bit significand (0x027F); the entry routine sets 64 bits,
  // round to nearest, every exception masked.
  const std::uint16_t windowsDefault = 0x027F;
  // Puts the thread into Windows' own setting first, so that 64 bits seen in the session must have
  // been set by the entry routine.
  __asm__ __volatile__("fldcw %0" : : "m"(windowsDefault));
  std::uint16_t during = 0;
  RunSession([&](CountingBackend&, Win32Driver&) { during = X87ControlWord(); });
  // The mask keeps the six exception masks (bits 0 to 5), the precision (bits 8 and 9) and the
  // rounding (bits 10 and 11). 0x033F is all masked, 64 bits, to nearest; the default 0x027F would
  // leave 0x023F and fail.
  EXPECT_EQ(during & 0x0F3F, 0x033F);
}

TEST(Win32Window, AnotherWindowsActivationTidiesTheBoxAndTheFocusComesBack) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    driver.Press(toolkit::Key::kTab, {});
    driver.Press(toolkit::Key::kTab, {});
    driver.Press(toolkit::Key::kTab, {});
    driver.Press(toolkit::Key::kTab, {});
    // Typed as 3.0 so that there is something to tidy: losing the focus must turn it into 3.
    driver.Type("3.0");
    ASSERT_EQ(GetFocus(), ControlOf(backend, MainWindowControl::编辑框2));
    // Made on the same thread, because SetActiveWindow can activate only windows of the calling
    // thread.
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetActiveWindow(other);
    // Gives the messages that follow the activation time to arrive before the box is read.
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
    // A click on a radio box recalculates and sets the summary's text, so an unchanged count shows
    // that the focus alone was not taken for one.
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
    // A button acts when the space bar is let go, so the press alone would not check it.
    PostMessageA(radio, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001u));
    Pump();
    EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), BST_CHECKED);
    // An automatic radio box clears the others in its group when it is checked.
    EXPECT_EQ(SendMessageA(ControlOf(backend, MainWindowControl::单选框3), BM_GETCHECK, 0, 0),
              BST_UNCHECKED);
    EXPECT_EQ(backend.TextsSet(ControlRefOf(MainWindowControl::标签2)), before + 1)
        << "one recalculation";
  });
}

// Typed characters arrive as UTF-16 WM_CHAR, one beyond the first plane as its two surrogates;
// the keyboard filter judges each character once, as the CP936 character it stands for, and one
// with no CP936 form is no digit.
TEST(Win32Window, TypedCharactersAreJudgedAsTheCp936CharactersTheyStandFor) {
  // One message as Windows would deliver it: WM_CHAR, or WM_IME_CHAR from an input method, with a
  // single UTF-16 unit.
  struct Message {
    UINT message;
    WPARAM unit;
  };
  const struct {
    const char* why;
    std::vector<Message> typed;
    const char* expected;
    // How often the summary's text is set, counted from the program's start: one for the character
    // that is let through, none when everything is refused.
    int recalculations;
  } cases[] = {
      {"a digit", {{WM_CHAR, L'5'}}, "5", 1},
      {"a full-width digit, which CP936 has but is no digit", {{WM_CHAR, 0xFF11}}, "", 0},
      {"a Thai letter, which CP936 lacks", {{WM_CHAR, 0x0E01}}, "", 0},
      {"superscript two, which a best-fit conversion would make a 2", {{WM_CHAR, 0x00B2}}, "", 0},
      {"a face beyond the first plane, its halves one character",
       {{WM_CHAR, 0xD83D}, {WM_CHAR, 0xDE00}},
       "",
       0},
      {"a high surrogate that came alone, then a digit",
       {{WM_CHAR, 0xD83D}, {WM_CHAR, L'5'}},
       "5",
       1},
      {"a low surrogate alone", {{WM_CHAR, 0xDE00}, {WM_CHAR, L'-'}}, "-", 1},
      {"an input method's digit, then its full-width one",
       {{WM_IME_CHAR, L'7'}, {WM_IME_CHAR, 0xFF11}},
       "7",
       1},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh program, so the text, the count and half a surrogate pair cannot
    // carry over into the next.
    RunSession([&](CountingBackend& backend, Win32Driver& driver) {
      HWND amount = ControlOf(backend, MainWindowControl::编辑框1);
      // The messages go to the amount box whether or not it has the focus, so the focus is checked
      // separately.
      ASSERT_EQ(GetFocus(), amount);
      // Posted as Unicode, since PostMessageA would take the value for a character of the system's
      // code page. All are queued before the pump, so the halves of a pair arrive one right after
      // the other.
      for (const Message& typed : c.typed) PostMessageW(amount, typed.message, typed.unit, 1);
      Pump();
      EXPECT_EQ(driver.Text(ControlRefOf(MainWindowControl::编辑框1)), c.expected) << c.why;
      EXPECT_EQ(driver.TextsSet(ControlRefOf(MainWindowControl::标签2)), c.recalculations) << c.why;
    });
  }
}

// Pasted text is not filtered: what has no CP936 form reads back as Windows' own conversion
// gives it, "?", and the program reads the amount before it.
TEST(Win32Window, APastedCharacterOutsideCp936ReadsBackAsAQuestionMark) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    HWND amount = ControlOf(backend, MainWindowControl::编辑框1);
    // Put on the clipboard directly because the driver's Paste takes CP936 text, which cannot hold
    // the Thai letter.
    ASSERT_TRUE(PutWideOnClipboard(WindowOf(backend), L"100\u0E01"));
    SendMessageW(amount, WM_PASTE, 0, 0);
    Pump();
    // Read twice on purpose: once as the program gets it from the backend, once from the native
    // control.
    EXPECT_EQ(backend.Native().ControlText(0, static_cast<int>(MainWindowControl::编辑框1)),
              "100?");
    EXPECT_EQ(driver.Text(ControlRefOf(MainWindowControl::编辑框1)), "100?");
    EXPECT_EQ(driver.Text(ControlRefOf(MainWindowControl::标签2)),
              std::string_view(scenarios::texts::kAmount100Term24));
  });
}

// The limit counts characters, whatever their CP936 length: 32767 Chinese characters are
// 65534 bytes.
TEST(Win32Window, TheEditBoxesLimitCountsCharacters) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    std::string pasted;
    // One character more than the limit, 65536 bytes in all, so that something has to be cut off.
    for (int i = 0; i < 32768; ++i) pasted += "期"_cp936;
    driver.Paste(pasted);
    const std::string held =
        backend.Native().ControlText(0, static_cast<int>(MainWindowControl::编辑框1));
    // A limit in bytes would have stopped at 32767, an odd number and so in the middle of a
    // character.
    EXPECT_EQ(held.size(), 2u * 32767);
    // EXPECT_EQ would print both texts, some 64 KB each, on a failure.
    EXPECT_TRUE(held == pasted.substr(0, held.size())) << "only whole characters of the paste";
  });
}

// Reads the error box from inside its own modal loop, then closes it as its OK button does.
struct ErrorBoxSeen {
  bool found = false;
  // Starts true, like cancelButton, while the other flags start false, so a flag that was never
  // read fails its check.
  bool owned = true;
  std::string caption;
  std::string text;
  bool stopIcon = false;
  bool okButton = false;
  bool cancelButton = true;
};
// Leads the callbacks to the running test's result. TakeErrorBox writes through it unchecked, so
// it must be set before a timer can fire.
ErrorBoxSeen* errorBoxSeen = nullptr;

// #32770 is the class of Windows' dialogs, message boxes among them. TRUE passes on to the
// thread's next window; FALSE ends the search once the box has been read.
BOOL CALLBACK TakeErrorBox(HWND window, LPARAM) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, "#32770") != 0) return TRUE;
  ErrorBoxSeen& seen = *errorBoxSeen;
  seen.found = true;
  seen.owned = GetWindow(window, GW_OWNER) != nullptr;
  seen.caption = WindowText(window);
  // In a message box the text is a static control with the id 0xFFFF.
  seen.text = WindowText(GetDlgItem(window, 0xFFFF));
  seen.okButton = GetDlgItem(window, IDOK) != nullptr;
  seen.cancelButton = GetDlgItem(window, IDCANCEL) != nullptr;
  // The system's own icon is shared, so the box's icon has the same handle. Each child is asked,
  // as the one with the icon is not known beforehand.
  const HICON stop = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_HAND));
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (SendMessageA(child, STM_GETICON, 0, 0) == reinterpret_cast<LRESULT>(stop))
      seen.stopIcon = true;
  }
  // Posted, so that the box closes only after this callback has returned.
  PostMessageA(window, WM_COMMAND, IDOK, 0);
  return FALSE;
}

void CALLBACK LookForErrorBox(HWND, UINT, UINT_PTR timer, DWORD) {
  // A timer repeats until it is killed; this one gets a single look, and without a box in sight
  // seen.found stays false.
  KillTimer(nullptr, timer);
  EnumThreadWindows(GetCurrentThreadId(), TakeErrorBox, 0);
}

TEST(Win32Window, TheErrorBoxHasNoOwnerTheCaptionTheStopIconAndOneButton) {
  toolkit::win32::Win32Backend backend;
  ErrorBoxSeen seen;
  errorBoxSeen = &seen;
  const std::string message = "运行时出错!\r\n\r\n"_cp936;  // 运行时出错!
  // Started before the box is shown: ShowErrorBox returns only after the box is closed, and the
  // box's modal loop is what runs the timer's callback.
  SetTimer(nullptr, 0, 200, LookForErrorBox);
  backend.ShowErrorBox(message);
  // Cleared because it points to a local variable of this test.
  errorBoxSeen = nullptr;
  ASSERT_TRUE(seen.found);
  EXPECT_FALSE(seen.owned);
  EXPECT_EQ(seen.caption, "错误"_cp936);  // 错误
  EXPECT_EQ(seen.text, message);
  EXPECT_TRUE(seen.stopIcon);
  EXPECT_TRUE(seen.okButton);
  EXPECT_FALSE(seen.cancelButton);
}

// Two digits a byte, the high half first, so a line end becomes 0D0A. The CP936 text thus reaches
// the parent as plain ASCII, with nothing in it that a regular expression would read as an
// operator.
std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char c : bytes) {
    // Made unsigned before the shift: where char is signed, a CP936 byte such as 0xB4 is negative
    // and would index before the digits.
    const auto byte = static_cast<unsigned char>(c);
    hex += "0123456789ABCDEF"[byte >> 4];
    hex += "0123456789ABCDEF"[byte & 15];
  }
  return hex;
}

// In the child: the error box's text, as hex on stderr for the parent to match.
void CALLBACK PrintErrorBox(HWND, UINT, UINT_PTR timer, DWORD) {
  // Static, so that errorBoxSeen still points to a living object after the callback has returned.
  static ErrorBoxSeen seen;
  errorBoxSeen = &seen;
  LookForErrorBox(nullptr, 0, timer, 0);
  // Written to stderr because that is the stream EXPECT_EXIT matches.
  std::fprintf(stderr, "box %s\n", Hex(seen.text).c_str());
}

// Typing the 30001st character: reading the box for the recalculation takes a UTF-16 buffer of
// 30002 units (60004 bytes), then the CP936 text of 30002 bytes; whichever operator new refuses,
// the message names its size.
TEST(Win32WindowDeathTest, ARefusedTextBufferEndsWithItsSizeNeverWithAnAbort) {
  const struct {
    std::uint64_t refused;  // among the requests of at least 30000 bytes
    const char* size;
  } cases[] = {{1, "60004"}, {2, "30002"}};
  for (const auto& c : cases) {
    const std::string expected = "box " + Hex("运行时出错!\r\n\r\n错误信息：分配 "_cp936 +
                                              std::string(c.size) + " 字节内存失败!\r\n"_cp936);
    // EXPECT_EXIT runs the session in a child process, so the exit code and the output can be
    // judged without ending the test run itself.
    EXPECT_EXIT(RunSession([&](CountingBackend&, Win32Driver& driver) {
                  driver.Paste(std::string(30000, '7'));
                  // Started before the refused request, as the box opens while Type is still
                  // running.
                  SetTimer(nullptr, 0, 200, PrintErrorBox);
                  // Armed only after the paste, which makes requests of this size itself; counting
                  // from here, the first and second large ones come from reading the box after the
                  // last 7.
                  refusing_new::RefuseRequest(c.refused, 30000);
                  driver.Type("7");
                }),
                ::testing::ExitedWithCode(-1), expected)
        << c.size;
  }
}

TEST(Win32Window, TheCloseButtonEndsTheLoopWithExitCodeZero) {
  bool closed = false;
  const int exitCode = RunSession([&](CountingBackend&, Win32Driver& driver) {
    driver.PressCloseButton();
    // Read inside the session because the driver is gone when RunSession returns. Finish then
    // finds no window and does not press the button again.
    closed = driver.Closed();
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace win32_tests

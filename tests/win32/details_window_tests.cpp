// What only the Windows program can show of the details window: its frame, place and styles, its
// tables and chart, its controls following the window's size, the clipboard's UTF-16 text,
// the save dialog and the system's reason for a save that failed, each read back from Windows,
// at the DPI of the Wine prefix as the main window's tests are.
#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "tests/win32/message_pump.h"
#include "tests/win32/prefix_dpi.h"
#include "tests/win32/program_session.h"
#include "tests/win32/window_text.h"
#include "toolkit/error_texts.h"
#include "toolkit/native_backend.h"
#include "toolkit/placement.h"
#include "toolkit/win32/windows_api.h"
#include "ui/details_window.h"
#include "ui/main_window_controls.h"
#include "ui/program_windows.h"

#include <commdlg.h>
#include <shlobj.h>

namespace win32_tests {
namespace {

// The window has to be open when this is called. Tests that close it take the handle beforehand,
// so that they can still ask IsWindow about it afterwards.
HWND DetailsOf(CountingBackend& backend) {
  return static_cast<HWND>(backend.Native().WindowHandle(kDetailsWindow));
}

HWND DetailsControlOf(CountingBackend& backend, DetailsControl control) {
  return static_cast<HWND>(
      backend.Native().ControlHandle(kDetailsWindow, static_cast<int>(control)));
}

// The same enumerator indexes the described controls here and the native ones in DetailsControlOf,
// which is what lets a test compare a control with its own description.
const toolkit::ControlDescription& DescriptionOf(DetailsControl control) {
  return DetailsWindow().controls[static_cast<std::size_t>(control)];
}

// A failed call leaves the zeroed buffer alone and gives an empty string, which equals none of the
// expected class names.
std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// The plan of 2500 over 12 months with 4 repaid, then Ctrl+D.
void OpenDetailsOf2500(Win32Driver& driver) {
  // Typed without a click first, so this relies on the amount box having the focus when the
  // session starts. The later click leaves the focus in the repaid box, and the close button test
  // expects it to return there.
  driver.Type("2500");
  driver.Click(ControlRefOf(MainWindowControl::单选框1));
  driver.Click(ControlRefOf(MainWindowControl::编辑框2));
  driver.Type("4");
  driver.Press(toolkit::Key::kD, {false, true, false});
}

// A control's rectangle in its window's client area.
toolkit::Rect ClientRectOf(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // Mapping the rectangle as two points converts both corners from screen coordinates to the
  // parent's. For a control inside the scrolling pane the parent is the pane, not the details
  // window.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Where the description puts the control for the window's client area as it is, at the DPI: the
// described margins and sizes scaled.
void ExpectPlaced(HWND control, DetailsControl which, HWND window, int dpi = PrefixDpi()) {
  RECT client{};
  GetClientRect(window, &client);
  // A copy is scaled, so the shared description stays in described pixels. Scaling comes before
  // PlacedRect because the client size passed to it is already in device pixels.
  toolkit::ControlDescription scaled = DescriptionOf(which);
  const toolkit::Rect rect = scaled.rect;
  scaled.rect = {AtDpi(rect.left, dpi), AtDpi(rect.top, dpi), AtDpi(rect.width, dpi),
                 AtDpi(rect.height, dpi)};
  const toolkit::Rect expected = toolkit::PlacedRect(scaled, client.right, client.bottom);
  const toolkit::Rect actual = ClientRectOf(control);
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
}

// The work area of the primary screen, in described pixels.
toolkit::Rect WorkArea() {
  // The work area leaves out the taskbar. It is converted back to described pixels because
  // BesideOwner gets all its other arguments in that unit.
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  return {FromDpi(work.left), FromDpi(work.top), FromDpi(work.right - work.left),
          FromDpi(work.bottom - work.top)};
}

TEST(Win32Details, IsAResizableTopLevelWindowBesideTheMainWindowInsideTheWorkArea) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    HWND details = DetailsOf(backend);
    // A failed ASSERT leaves only this lambda, not the whole test; the checks below need a real
    // handle.
    ASSERT_NE(details, nullptr);
    const LONG style = GetWindowLongA(details, GWL_STYLE);
    // WS_CAPTION consists of two bits, the border and the dialog frame, so a plain non-zero test
    // would pass with only one of them set.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
              WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    // Without an owner, Windows neither keeps this window above the main one nor destroys it
    // together with the main one.
    EXPECT_EQ(GetWindow(details, GW_OWNER), nullptr);
    EXPECT_EQ(WindowText(details), DetailsWindow().caption);
    EXPECT_EQ(GetForegroundWindow(), details);

    // The toolkit places in described pixels; Windows holds device pixels.
    RECT main{};
    RECT outer{};
    GetWindowRect(static_cast<HWND>(backend.Native().WindowHandle()), &main);
    GetWindowRect(details, &outer);
    const toolkit::Rect area = WorkArea();
    const toolkit::Rect expected =
        toolkit::BesideOwner({FromDpi(main.left), FromDpi(main.top),
                              FromDpi(main.right - main.left), FromDpi(main.bottom - main.top)},
                             area, DetailsWindow().width, DetailsWindow().height);
    EXPECT_EQ(outer.left, AtDpi(expected.left));
    EXPECT_EQ(outer.top, AtDpi(expected.top));
    EXPECT_EQ(outer.right - outer.left, AtDpi(expected.width));
    EXPECT_EQ(outer.bottom - outer.top, AtDpi(expected.height));
    // One device pixel of slack, since position and size are converted separately and rounding can
    // push their sum just past the edge.
    EXPECT_LE(outer.right, AtDpi(area.left + area.width) + 1) << "inside the work area";
    EXPECT_LE(outer.bottom, AtDpi(area.top + area.height) + 1);

    // Sending the message by hand with a zeroed structure reads the limits from the window
    // procedure's answer, without having to drag the frame.
    MINMAXINFO limits{};
    SendMessageA(details, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, AtDpi(DetailsWindow().minWidth));
    EXPECT_EQ(limits.ptMinTrackSize.y, AtDpi(DetailsWindow().minHeight));
  });
}

constexpr DetailsControl kTables[] = {DetailsControl::明细表, DetailsControl::分期对比表,
                                      DetailsControl::提前还清表, DetailsControl::其他还法表,
                                      DetailsControl::各期还清表};

// Report views with every column shown and none scrolled sideways, figures right-aligned, the
// schedule taking the focus first; the buttons push buttons.
TEST(Win32Details, TablesAreReportListViewsShowingEveryColumnWithFiguresRightAligned) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    for (const DetailsControl which : kTables) {
      SCOPED_TRACE(static_cast<int>(which));
      HWND list = DetailsControlOf(backend, which);
      EXPECT_EQ(ClassOf(list), "SysListView32");
      const LONG style = GetWindowLongA(list, GWL_STYLE);
      // The view is a value within the mask, not a flag: LVS_REPORT is 1 and LVS_LIST is 3, so
      // testing the bit alone would accept a list too.
      EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
      EXPECT_NE(style & WS_TABSTOP, 0);
      // A list view sets this style bit itself once its columns are wider than its client area, so
      // a clear bit shows that all of them fit.
      EXPECT_EQ(style & WS_HSCROLL, 0) << "a horizontal scroll bar";
      const auto& columns = DescriptionOf(which).columns;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH;
        SendMessageW(list, LVM_GETCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
        // Compared in both directions: a figure column must be right-aligned, and a text column
        // must not be.
        EXPECT_EQ((column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT, columns[i].figure) << i;
        EXPECT_EQ(column.cx, AtDpi(columns[i].width)) << i;
      }
    }
    HWND schedule = DetailsControlOf(backend, DetailsControl::明细表);
    EXPECT_EQ(GetFocus(), schedule) << "the first control of the keyboard order";
    EXPECT_EQ(SendMessageW(schedule, LVM_GETITEMCOUNT, 0, 0), 13) << "12 months and 合计";
    EXPECT_EQ(
        SendMessageW(DetailsControlOf(backend, DetailsControl::提前还清表), LVM_GETITEMCOUNT, 0, 0),
        2);
    for (const DetailsControl which : {DetailsControl::复制按钮, DetailsControl::另存为按钮}) {
      HWND button = DetailsControlOf(backend, which);
      EXPECT_EQ(ClassOf(button), "Button");
      // BS_PUSHBUTTON is zero and can't be tested as a bit, so the whole type field is compared. A
      // default button, with type 1, would fail here.
      EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
      EXPECT_EQ(WindowText(button), DescriptionOf(which).text);
    }
  });
}

// Read through the wide call so that the Chinese text does not depend on the ANSI code page. Text
// beyond 511 characters would be cut off.
std::wstring WideTextOf(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

// A screen reader names the chart by its window text: every term's principal and fee.
TEST(Win32Details, TheChartIsNamedWithItsFigures) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    HWND chart = DetailsControlOf(backend, DetailsControl::分期图表);
    // The 12-month fee agrees with the schedule: twelve instalments of 16.25 make 195.00. The 4
    // repaid instalments don't enter the chart, which gives the full principal for each term.
    EXPECT_EQ(WideTextOf(chart),
              L"12期：本金2,500.00，手续费195.00；18期：本金2,500.00，手续费315.00；"
              L"24期：本金2,500.00，手续费432.00");
    EXPECT_TRUE(IsWindowVisible(chart));
    EXPECT_EQ(WideTextOf(DetailsControlOf(backend, DetailsControl::提前还清说明)),
              L"已还4期，第5期一次还清：");
  });
}

// The pane scrolls rather than the tables when the window is smaller than its contents; the
// buttons keep to the bottom-right corner.
TEST(Win32Details, ControlsFollowTheWindowsSize) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    HWND details = DetailsOf(backend);
    for (const SIZE size : {SIZE{AtDpi(700), AtDpi(640)}, SIZE{AtDpi(DetailsWindow().minWidth),
                                                               AtDpi(DetailsWindow().minHeight)}}) {
      // The flags make Windows ignore the zero position and the null window order, so only the
      // size changes. The call returns after the window has handled its new size, so the controls
      // can be measured straight away.
      SetWindowPos(details, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
      for (const DetailsControl which :
           {DetailsControl::明细表, DetailsControl::复制按钮, DetailsControl::另存为按钮}) {
        SCOPED_TRACE(size.cx);
        ExpectPlaced(DetailsControlOf(backend, which), which, details);
      }
      // The pane is reached as the parent of a table. It should fill the client width and end
      // above the bottom band that is kept free of it.
      HWND pane = GetParent(DetailsControlOf(backend, DetailsControl::明细表));
      RECT client{};
      GetClientRect(details, &client);
      const toolkit::Rect placed = ClientRectOf(pane);
      EXPECT_EQ(placed.width, client.right);
      EXPECT_EQ(placed.height, client.bottom - AtDpi(DetailsWindow().pane.bottomBand));
      EXPECT_NE(GetWindowLongA(pane, GWL_STYLE) & WS_VSCROLL, 0) << "smaller than its contents";
    }
  });
}

TEST(Win32Details, ControlsFollowAMoveToAScreenOfAnotherDpi) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    HWND details = DetailsOf(backend);
    RECT before{};
    GetWindowRect(details, &before);
    // Doubling the DPI makes a control that kept its old scale miss its expected place clearly.
    const int dpi = 2 * PrefixDpi();
    RECT suggested{before.left, before.top, before.left + AtDpi(DetailsWindow().width, dpi),
                   before.top + AtDpi(DetailsWindow().height, dpi)};
    // Imitates what Windows sends after a move between screens: the new DPI in both halves of the
    // first parameter and a suggested window rectangle in the second. Being sent and not posted,
    // it has been handled before the controls are measured.
    SendMessageA(details, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    for (const DetailsControl which :
         {DetailsControl::明细表, DetailsControl::复制按钮, DetailsControl::另存为按钮})
      ExpectPlaced(DetailsControlOf(backend, which), which, details, dpi);
  });
}

TEST(Win32Details, ItsCloseButtonClosesItAndTheMainWindowGetsTheFocusBack) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    HWND details = DetailsOf(backend);
    // Posting only queues the command, so the window is still there until Settle lets the messages
    // run.
    PostMessageA(details, WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle(50);
    EXPECT_FALSE(IsWindow(details));
    EXPECT_FALSE(backend.destroyed) << "the main window stays";
    EXPECT_EQ(GetFocus(), static_cast<HWND>(backend.Native().ControlHandle(
                              static_cast<int>(MainWindowControl::编辑框2))));
  });
}

TEST(Win32Details, TheMainWindowsCloseButtonClosesBothAndTheProgramEndsWithZero) {
  // Declared outside the session because the handle is checked after the session has ended.
  HWND details = nullptr;
  const int exitCode = RunSession([&](CountingBackend& backend, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    details = DetailsOf(backend);
    driver.PressCloseButton();
    EXPECT_TRUE(backend.destroyed);
  });
  EXPECT_EQ(exitCode, 0);
  // IsWindow is also false for a null handle, so without this check the next one would pass even
  // if the window had never opened.
  EXPECT_NE(details, nullptr);
  EXPECT_FALSE(IsWindow(details));
}

// Any failure gives an empty string, so it shows up as a text mismatch in the caller. The data
// handle belongs to the clipboard: the text is copied while it is locked, and the handle is
// unlocked but not freed.
std::wstring ClipboardUnicode() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (const auto* wide =
          data == nullptr ? nullptr : static_cast<const wchar_t*>(GlobalLock(data))) {
    text = wide;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// The 合计 row is set apart by a line along its top, over the empty 剩余应还 cell as elsewhere.
TEST(Win32Details, TheTotalsRowHasALineAboveIt) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    HWND schedule = DetailsControlOf(backend, DetailsControl::明细表);
    // Forces any pending painting now, because GetPixel below reads what is actually on the
    // screen.
    UpdateWindow(schedule);
    // Finds the middle of the fifth column, which is empty in the totals row, so no glyph can be
    // mistaken for the line. If the first four columns took 320 pixels together and the fifth 100,
    // x would be 320 + 50 = 370.
    int left = 0;
    for (WPARAM column = 0; column < 4; ++column)
      left += static_cast<int>(SendMessageW(schedule, LVM_GETCOLUMNWIDTH, column, 0));
    const int x = left + static_cast<int>(SendMessageW(schedule, LVM_GETCOLUMNWIDTH, 4, 0)) / 2;
    HDC dc = GetDC(schedule);
    const auto topPixel = [&](WPARAM row) {
      RECT bounds{};
      // The message takes the wanted part of the row from the left field and then overwrites the
      // structure with the rectangle, so this must be set before every call.
      bounds.left = LVIR_BOUNDS;
      SendMessageW(schedule, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
      return GetPixel(dc, x, bounds.top);
    };
    // Rows count from zero: 0 to 11 are the twelve months and 12 is the totals row.
    EXPECT_EQ(topPixel(12), GetSysColor(COLOR_WINDOWTEXT)) << "合计";
    EXPECT_EQ(topPixel(11), GetSysColor(COLOR_WINDOW)) << "the last month";
    ReleaseDC(schedule, dc);
  });
}

// Ctrl+C in a table copies its selected rows whole, TAB between the cells and CR LF after each.
TEST(Win32Details, CtrlCInAListViewCopiesTheSelectedRows) {
  RunSession([](CountingBackend& backend, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    HWND schedule = DetailsControlOf(backend, DetailsControl::明细表);
    // The key press goes to whichever control has the focus, so the table must have it before
    // Ctrl+C.
    SetFocus(schedule);
    // The first and last rows, with a gap between them, show that only selected rows are copied.
    // The state mask limits the change to the selection.
    for (const WPARAM row : {0u, 12u}) {
      LVITEMW item{};
      item.stateMask = LVIS_SELECTED;
      item.state = LVIS_SELECTED;
      SendMessageW(schedule, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
    driver.Press(toolkit::Key::kC, {false, true, false});
    // The figures hang together: 208.33 + 16.25 = 224.58, and 2,695.00 - 224.58 = 2,470.42 is
    // still owed. The totals row ends in a TAB before its line end because its last cell is empty.
    EXPECT_EQ(ClipboardUnicode(),
              L"1\t208.33\t16.25\t224.58\t2,470.42\r\n合计\t2,500.00\t195.00\t2,695.00\t\r\n");
  });
}

TEST(Win32Details, CopyPutsUtf16TextWithLineEndsAndTabsOnTheClipboard) {
  RunSession([](CountingBackend&, Win32Driver& driver) {
    OpenDetailsOf2500(driver);
    driver.Click(ControlRefOf(DetailsControl::复制按钮));
    const std::wstring copied = ClipboardUnicode();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(copied.rfind(L"分期明细：2,500.00元，12期\r\n年化利率（单利）：14.10%\r\n", 0), 0u);
    EXPECT_NE(copied.find(L"\r\n期数\t本金\t手续费\t应还\t剩余应还\r\n1\t208.33\t16.25\t"),
              std::wstring::npos);
    // After 4 instalments 2,500.00 - 4 × 208.33 = 1,666.68 of principal is left; with the current
    // fee of 16.25 that makes 1,682.93.
    EXPECT_NE(copied.find(L"\r\n只收当期手续费\t1,682.93\t年化利率（单利）9.35%\r\n"),
              std::wstring::npos);
    const std::wstring last = L"\r\n消费贷款：输入贷款年利率后比较\r\n";
    // The subtraction below is unsigned: a text shorter than the expected ending would wrap around
    // and make substr throw, so the test stops here instead.
    ASSERT_GE(copied.size(), last.size());
    EXPECT_EQ(copied.substr(copied.size() - last.size()), last);
  });
}

// The box's own words, then the backend's Chinese reason for the code (error_reason_tests.cpp).
std::string SaveFailure(DWORD code) {
  // Both parts come from the toolkit, so the tests using this fix which error code is reported,
  // not how it is worded.
  return toolkit::error_texts::kSaveFailed +
         toolkit::NativeBackend().ErrorReason({static_cast<int>(code), std::system_category()});
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // A marker instead of an empty string tells a file that can't be opened from one that is empty.
  if (file == INVALID_HANDLE_VALUE) return "(none)";
  char buffer[256];
  DWORD read = 0;
  // At the end of the file ReadFile succeeds with zero bytes, so the count has to be tested as
  // well as the result.
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  // The file was opened without sharing, so it must be closed here before the caller can open it
  // again.
  CloseHandle(file);
}

// A folder of the test's own under the temporary folder, removed with what it holds.
class TemporaryFolder {
 public:
  // GetTempPathA ends its result with a backslash, so the name is appended directly. The process
  // number keeps parallel runs apart, but two objects alive in one process would share a folder.
  TemporaryFolder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    path_ = std::string(temp) + "instalment-details-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~TemporaryFolder() {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string entry = path_ + "\\" + found.cFileName;
        // A read-only file can't be deleted until that attribute is cleared.
        SetFileAttributesA(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(entry.c_str());
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    // Removes only an empty folder. The loop above deletes files but not subfolders, so a test
    // that creates a subfolder has to remove it itself.
    RemoveDirectoryA(path_.c_str());
  }
  // A copy would delete the folder while the other object still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string operator/(const char* name) const { return path_ + "\\" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Files and folders in the folder, "." and ".." aside.
int FolderEntries(const std::string& folder) {
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") ++count;
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return count;
}

TEST(Win32Details, AFailedSaveShowsTheSystemsReasonAndLeavesTheOldFile) {
  struct Case {
    const char* target;
    bool heldOpen;  // an old file stands there, open in another program that shares nothing
    DWORD reason;
  };
  // The first case keeps the old file locked throughout the save. In the second the subfolder is
  // never created, so the path is missing and not just the file.
  static constexpr Case kCases[] = {
      {"open.csv", true, ERROR_SHARING_VIOLATION},
      {"gone\\c.csv", false, ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.target);
    TemporaryFolder folder;
    const std::string target = folder / c.target;
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.heldOpen) {
      WriteFileBytes(target, "old");
      held = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    RunSession([&](CountingBackend& backend, Win32Driver& driver) {
      OpenDetailsOf2500(driver);
      backend.saveDialogAnswer = target;
      driver.Click(ControlRefOf(DetailsControl::另存为按钮));
      // Exactly one box is required before its text is read by index.
      ASSERT_EQ(backend.messageBoxes.size(), 1u);
      EXPECT_EQ(backend.messageBoxes[0], SaveFailure(c.reason));
    });
    // The handle shares nothing, so it has to be closed before FileBytes can open the file;
    // otherwise the result would be "(none)" even with the old file intact.
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    EXPECT_EQ(FileBytes(target), c.heldOpen ? "old" : "(none)");
    EXPECT_EQ(FolderEntries(folder.Path()), c.heldOpen ? 1 : 0) << "a temporary file was left";
  }
}

// Carries data both ways: the test sets the answer before the dialog opens, and AnswerDialog fills
// in the rest from inside it.
struct DialogSeen {
  bool found = false;
  std::wstring proposed;
  std::wstring folder;
  HWND owner = nullptr;
  std::wstring answer;  // typed into the dialog's name box and confirmed; empty: cancel
};
// Global because a timer callback has no parameter through which a test could pass its own data.
DialogSeen dialogSeen;

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
  // "#32770" is the Windows class for dialog boxes. Returning TRUE continues the enumeration,
  // while FALSE ends it at the first visible dialog; one not yet shown is passed over.
  if (ClassOf(window) != "#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Runs inside the dialog's own loop: reads what the dialog proposes, then answers or cancels.
void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
  // The dialog isn't up yet; the timer keeps running and tries again at its next tick.
  if (dialog == nullptr) return;
  // Stopped before anything is sent, so that a further tick can't answer the same dialog twice.
  KillTimer(nullptr, timer);
  wchar_t text[MAX_PATH] = {};
  SendMessageW(dialog, CDM_GETSPEC, MAX_PATH, reinterpret_cast<LPARAM>(text));
  dialogSeen.proposed = text;
  SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(text));
  dialogSeen.folder = text;
  dialogSeen.owner = GetWindow(dialog, GW_OWNER);
  dialogSeen.found = true;
  if (dialogSeen.answer.empty()) {
    // Posted, so this callback returns before the dialog acts on the command and closes.
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  // The name box of the dialog (cmb13, or edt1 in the older form).
  for (const WPARAM box : {WPARAM{0x47C}, WPARAM{0x480}})
    SendMessageW(dialog, CDM_SETCONTROLTEXT, box,
                 reinterpret_cast<LPARAM>(dialogSeen.answer.c_str()));
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR folder = nullptr;
  std::wstring path;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &folder))) path = folder;
  // The caller has to free the string whether or not the call succeeded, and freeing null does
  // nothing.
  CoTaskMemFree(folder);
  return path;
}

std::wstring CurrentFolder() {
  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  return folder;
}

// Clicks 另存为… with the dialog answered as dialogSeen.answer says.
void SaveThroughTheDialog(Win32Driver& driver) {
  // Only the found flag is reset, so an earlier dialog can't pass for this one, while the answer
  // set by the test is kept.
  dialogSeen.found = false;
  // The click doesn't return until the dialog has closed, so the answer must come from a timer,
  // whose messages the dialog's own loop dispatches.
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, AnswerDialog);
  driver.Click(ControlRefOf(DetailsControl::另存为按钮));
  // Ends the timer if no dialog ever appeared; after an answered dialog it is already gone and the
  // call has no effect.
  KillTimer(nullptr, timer);
}

// The documents folder, never the program's, with the plan in the name; then the folder the
// user saved into, here one named in scripts outside CP936 and outside the ANSI code page.
TEST(Win32Details, TheSaveDialogProposesThePlanInTheDocumentsFolderThenTheLastFolder) {
  const std::wstring documents = KnownFolder(FOLDERID_Documents);
  ASSERT_FALSE(documents.empty());
  TemporaryFolder folder;
  for (const wchar_t* name :
       {L"\u6D4B\u8BD5 \U0001F600", L"\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC"}) {
    // 测试 😀, Ελληνικά
    const std::wstring chosen =
        std::wstring(folder.Path().begin(), folder.Path().end()) + L"\\" + name;
    ASSERT_TRUE(CreateDirectoryW(chosen.c_str(), nullptr));
    RunSession([&](CountingBackend& backend, Win32Driver& driver) {
      OpenDetailsOf2500(driver);
      // Taken before the first dialog, so the later comparison covers the confirmed save as well
      // as the cancelled one.
      const std::wstring before = CurrentFolder();
      dialogSeen = {};
      dialogSeen.answer = chosen + L"\\a.csv";
      SaveThroughTheDialog(driver);
      ASSERT_TRUE(dialogSeen.found) << "no save dialog";
      EXPECT_EQ(dialogSeen.proposed, L"\u5206\u671F\u660E\u7EC6_2500.00\u5143_12\u671F.csv");
      EXPECT_EQ(dialogSeen.folder, documents);
      EXPECT_NE(dialogSeen.folder, before);
      EXPECT_EQ(dialogSeen.owner, DetailsOf(backend));
      EXPECT_TRUE(backend.messageBoxes.empty());
      // An empty answer cancels, so the second dialog is opened only to read which folder it
      // starts in.
      dialogSeen.answer.clear();
      SaveThroughTheDialog(driver);
      EXPECT_EQ(dialogSeen.folder, chosen);
      EXPECT_EQ(CurrentFolder(), before) << "the dialog changed the current directory";
    });
    const std::wstring saved = chosen + L"\\a.csv";
    EXPECT_NE(GetFileAttributesW(saved.c_str()), INVALID_FILE_ATTRIBUTES);
    // The file goes first because only an empty folder can be removed, and both must be gone
    // before TemporaryFolder's destructor, which doesn't delete subfolders.
    DeleteFileW(saved.c_str());
    RemoveDirectoryW(chosen.c_str());
  }
}

}  // namespace
}  // namespace win32_tests

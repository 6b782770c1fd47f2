// The folder of the program file, as GetModuleFileNameW gives its path.
#include <gtest/gtest.h>

#include "toolkit/win32/program_folder.h"

namespace toolkit::win32 {
namespace {

TEST(FolderOfFile, CutsAtTheLastSeparator) {
  struct Case {
    const wchar_t* path;
    const wchar_t* folder;
    const char* why;
  } const cases[] = {
      {L"C:\\Program Files\\calc.exe", L"C:\\Program Files", "an ordinary path"},
      {L"C:\\calc.exe", L"C:\\", "a drive's root keeps its backslash"},
      {L"\\calc.exe", L"\\", "the root of the current drive"},
      {L"calc.exe", L"", "no folder at all"},
      {L"Z:/work/build/calc.exe", L"Z:/work/build", "forward slashes"},
      {L"\\\\server\\share\\calc.exe", L"\\\\server\\share", "a network share"},
      // 匼 is 0x85 0x5C in CP936, a backslash as its second byte; in UTF-16 it is one unit.
      {L"D:\\\u533C\\calc.exe", L"D:\\\u533C", "a character whose CP936 form ends in 0x5C"},
      {L"D:\\\u6D4B\u8BD5 \U0001F600\\calc.exe", L"D:\\\u6D4B\u8BD5 \U0001F600",
       "a folder named in Chinese and beyond the first plane"},
      {L"", L"", "no path"},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderOfFile(c.path), c.folder) << c.why;
}

}  // namespace
}  // namespace toolkit::win32

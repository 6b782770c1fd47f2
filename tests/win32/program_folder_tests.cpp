// The folder of the program file, as GetModuleFileNameA gives its path in code page 936.
#include <gtest/gtest.h>

#include "convert/cp936_literal.h"
#include "toolkit/win32/program_folder.h"

namespace toolkit::win32 {
namespace {

TEST(FolderOfFile, CutsAtTheLastSeparatorThatIsNoTrailByte) {
  struct Case {
    const char* path;
    const char* folder;
    const char* why;
  } const cases[] = {
      {"C:\\Program Files\\calc.exe", "C:\\Program Files", "an ordinary path"},
      {"C:\\calc.exe", "C:\\", "a drive's root keeps its backslash"},
      {"\\calc.exe", "\\", "the root of the current drive"},
      {"calc.exe", "", "no folder at all"},
      {"Z:/work/build/calc.exe", "Z:/work/build", "forward slashes"},
      {"\\\\server\\share\\calc.exe", "\\\\server\\share", "a network share"},
      // 表 is 0xB1 0xED, 匡 0xBF 0xEF, and 匼 0x85 0x5C, whose second byte is a backslash.
      {"D:\\匼\\calc.exe"_cp936, "D:\\匼"_cp936, "a trail byte 0x5C does not end the name"},
      {"D:\\匼calc.exe"_cp936, "D:\\", "nor does it start one"},
      {"D:\\表\\匡\\calc.exe"_cp936, "D:\\表\\匡"_cp936, "Chinese folder names"},
      {"", "", "no path"},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderOfFile(c.path), c.folder) << c.why;
}

}  // namespace
}  // namespace toolkit::win32

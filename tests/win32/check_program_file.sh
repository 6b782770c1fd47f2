#!/usr/bin/env bash
# check_program_file.sh PROGRAM.exe OBJDUMP
#
# The built Windows program as a file: a 32-bit (PE32, i386) GUI program in one file under
# 1 MiB that imports nothing but Windows' own DLLs, with the icon group DEFAULT_ICON (48, 32 and
# 16 pixels at 32 bits per pixel) and the manifest asking for the common controls 6.0.0.0.
set -euo pipefail
program=$1
objdump=$2
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The kind of file.
description=$(file -b "$program")
[[ $description == "PE32 executable (GUI) Intel 80386"* ]] || fail "not a PE32 i386 GUI program: $description"

# One file, under 1 MiB.
size=$(stat -c %s "$program")
((size < 1048576)) || fail "the program has $size bytes, 1 MiB or more"
echo "size: $size bytes"

# Imports: Windows' own DLLs only (compared without regard to case).
windows_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll msvcrt.dll advapi32.dll shell32.dll ole32.dll "
mapfile -t imports < <("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
((${#imports[@]} > 0)) || fail "no import table found"
for dll in "${imports[@]}"; do
  lower=${dll,,}
  [[ $windows_dlls == *" $lower "* ]] || fail "imports $dll, which is not part of Windows"
done
echo "imports: ${imports[*]}"

# The icon group and its three images.
wrestool -l "$program" | grep -q -- "--type=14 --name='DEFAULT_ICON'" ||
  fail "no icon group DEFAULT_ICON"
wrestool -x --type=group_icon --name=DEFAULT_ICON "$program" >"$scratch/icon.ico" 2>/dev/null ||
  fail "the icon group DEFAULT_ICON cannot be extracted"
images=$(icotool -l "$scratch/icon.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2x\3/p' | sort -n | tr '\n' ' ')
[[ $images == "16x16x32 32x32x32 48x48x32 " ]] || fail "the icon group holds '$images', not 16, 32 and 48 px at 32 bpp"
echo "icon images: $images"

# The manifest (resource type 24, id 1) and the common controls it asks for.
wrestool -x --raw --type=24 --name=1 "$program" >"$scratch/manifest.xml" 2>/dev/null ||
  fail "no manifest resource (type 24, id 1)"
tr -s ' \n\t' ' ' <"$scratch/manifest.xml" >"$scratch/manifest.flat"
grep -q '<dependentAssembly> *<assemblyIdentity[^>]*name="Microsoft.Windows.Common-Controls"[^>]*version="6.0.0.0"' "$scratch/manifest.flat" ||
  grep -q '<dependentAssembly> *<assemblyIdentity[^>]*version="6.0.0.0"[^>]*name="Microsoft.Windows.Common-Controls"' "$scratch/manifest.flat" ||
  fail "the manifest does not ask for Microsoft.Windows.Common-Controls 6.0.0.0"

((failures == 0)) || exit 1
echo "the program file is as it should be"

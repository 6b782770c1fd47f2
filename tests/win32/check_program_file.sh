#!/usr/bin/env bash
# check_program_file.sh PROGRAM.exe OBJDUMP VERSION
#
# The built Windows program as a file: a 32-bit (PE32, i386) GUI program in one file under
# 1 MiB that imports nothing but Windows' own DLLs, with the icon group DEFAULT_ICON (16, 20, 24,
# 32, 48 and 256 pixels at 32 bits per pixel), the manifest asking for the common controls 6.0.0.0, to run
# with the rights of whoever starts it, on Windows Vista to 11 as themselves and DPI-aware per
# monitor, and a version resource of the project's VERSION (major.minor.patch) in Chinese and in
# English.
set -euo pipefail
program=$1
objdump=$2
version=$3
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
windows_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll msvcrt.dll advapi32.dll shell32.dll ole32.dll "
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
[[ $images == "16x16x32 20x20x32 24x24x32 32x32x32 48x48x32 256x256x32 " ]] ||
  fail "the icon group holds '$images', not 16, 20, 24, 32, 48 and 256 px at 32 bpp"
echo "icon images: $images"

# The manifest (resource type 24, id 1) and the common controls it asks for.
wrestool -x --raw --type=24 --name=1 "$program" >"$scratch/manifest.xml" 2>/dev/null ||
  fail "no manifest resource (type 24, id 1)"
tr -s ' \n\t' ' ' <"$scratch/manifest.xml" >"$scratch/manifest.flat"
grep -q '<dependentAssembly> *<assemblyIdentity[^>]*name="Microsoft.Windows.Common-Controls"[^>]*version="6.0.0.0"' "$scratch/manifest.flat" ||
  grep -q '<dependentAssembly> *<assemblyIdentity[^>]*version="6.0.0.0"[^>]*name="Microsoft.Windows.Common-Controls"' "$scratch/manifest.flat" ||
  fail "the manifest does not ask for Microsoft.Windows.Common-Controls 6.0.0.0"
# The level it runs at, stated so that Windows never guesses from the file's name that it is a
# setup program and asks for administrator rights.
level=$(grep -o '<trustInfo xmlns="urn:schemas-microsoft-com:asm.v3"> *<security> *<requestedPrivileges> *<requestedExecutionLevel [^>]*>' "$scratch/manifest.flat" || true)
[[ $level == *' level="asInvoker"'* && $level == *' uiAccess="false"'* ]] ||
  fail "the manifest does not ask to run as invoker without UI access: '$level'"
echo "execution level: ${level##*<requestedExecutionLevel }"
# The versions of Windows it is made for, from Vista to 10 and 11.
compatibility=$(grep -o '<compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1"> *<application>.*</application> *</compatibility>' "$scratch/manifest.flat" || true)
for os in Vista:e2011457-1546-43c5-a5fe-008deee3d3f0 7:35138b9a-5d96-4fbd-8e2d-a2440225f93a \
  8:4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 8.1:1f676c76-80e1-4239-95bb-83d0f6d0da78 \
  10/11:8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
  [[ ${compatibility,,} == *"<supportedos id=\"{${os#*:}}\""* ]] ||
    fail "the manifest does not name Windows ${os%%:*} among its supported systems"
done
echo "supported systems: $(grep -o '<supportedOS [^>]*>' <<<"$compatibility" | sed 's/.*{\(.*\)}.*/\1/' | tr '\n' ' ')"
# DPI-aware per monitor (version 2 from Windows 10 1703, version 1 on Windows 8.1).
grep -q '<dpiAwareness [^>]*>PerMonitorV2</dpiAwareness>' "$scratch/manifest.flat" ||
  fail "the manifest does not declare dpiAwareness PerMonitorV2"
grep -q '<dpiAware [^>]*>true/pm</dpiAware>' "$scratch/manifest.flat" ||
  fail "the manifest does not declare dpiAware true/pm"

# The version resource (type 16, id 1).
wrestool -x --raw --type=16 --name=1 "$program" >"$scratch/version.bin" 2>/dev/null ||
  fail "no version resource (type 16, id 1)"
# Its strings as "BLOCK KEY=VALUE" lines. In the resource's UTF-16 each key follows the word 1
# (a text entry) and ends with a zero, and its value follows after zeros of padding.
version_strings() {
  iconv -c -f UTF-16LE -t UTF-8 "$scratch/version.bin" | tr '\0' '\n' | LC_ALL=C awk '
    /VarFileInfo$/ { exit }
    /\001(080403a8|040904b0)$/ { block = substr($0, length($0) - 7); key = ""; next }
    block != "" && key == "" && /\001[A-Za-z]+$/ { key = $0; sub(/.*\001/, "", key); next }
    key != "" && $0 != "" { print block " " key "=" $0; key = "" }'
}
version_strings >"$scratch/version.txt"
for block in 080403a8 040904b0; do
  for key in CompanyName FileDescription FileVersion InternalName LegalCopyright OriginalFilename \
    ProductName ProductVersion; do
    grep -q "^$block $key=." "$scratch/version.txt" || fail "the version block $block has no $key"
  done
  for key in FileVersion ProductVersion; do
    grep -qx "$block $key=$version" "$scratch/version.txt" ||
      fail "the $key of the version block $block is not $version"
  done
  grep -qx "$block OriginalFilename=$(basename "$program")" "$scratch/version.txt" ||
    fail "the OriginalFilename of the version block $block is not $(basename "$program")"
done
# The Chinese block's product name is the window's caption, which shows that its texts arrived
# as Chinese characters and not as bytes of some code page.
grep -qx "080403a8 ProductName=云岚信用卡步步安分期" "$scratch/version.txt" ||
  fail "the Chinese version block's ProductName is not the window's caption"
sed 's/^/version: /' "$scratch/version.txt"
# The numbers Windows compares: the fixed file information after its signature 0xFEEF04BD, and
# the translations 0804 (code page 936) and 0409 (Unicode, 1200).
little_endian() {
  local hex
  hex=$(printf '%08x' "$1")
  echo "${hex:6:2}${hex:4:2}${hex:2:2}${hex:0:2}"
}
IFS=. read -r major minor patch <<<"$version"
numbers=$(little_endian $(((major << 16) | minor)))$(little_endian $((patch << 16)))
hex=$(od -An -v -tx1 "$scratch/version.bin" | tr -d ' \n')
[[ $hex == *bd04effe00000100$numbers$numbers* ]] ||
  fail "the fixed file and product versions are not $version.0"
[[ $hex == *0408a8030904b004* ]] || fail "the translations are not 0804/936 and 0409/1200"

((failures == 0)) || exit 1
echo "the program file is as it should be"

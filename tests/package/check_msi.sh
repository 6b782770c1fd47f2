#!/usr/bin/env bash
# check_msi.sh PACKAGE.msi PROGRAM.exe
#
# The per-user Windows installer, under Wine: `msiexec /i PACKAGE.msi /qn` puts the program (the
# built PROGRAM.exe) with its README and terms in the user's programs folder, the shortcut with
# the Chinese name and the icon in the user's Start menu and the entry with the name, version and
# publisher among the installed programs; the installed program starts and Esc closes it with
# exit code 0; `msiexec /x PACKAGE.msi /qn` takes all of it away again. Run alone it runs twice,
# in a Chinese prefix (code page 936) and in a Western one (1252), where the installer's Chinese
# texts must read the same since the database says its code page.
set -euo pipefail
if [[ -z ${WITH_WINE_READY:-} ]]; then
  for locale in zh_CN.UTF-8 de_DE.UTF-8; do
    "$(dirname "$0")/../../tools/with-wine" --locale "$locale" "$0" "$@"
  done
  exit 0
fi
msi=$1
program=$2
name=云岚信用卡步步安分期
failures=0
fail() {
  echo "FAILED ($WITH_WINE_LOCALE): $*" >&2
  failures=$((failures + 1))
}

# A folder Windows names for the user (%LOCALAPPDATA%), as a path on this side.
user_folder() {
  winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"
}

# The uninstall entry of the product, as regedit's UTF-8 text; empty when there is none.
uninstall_entry() {
  local hive file
  file=$(mktemp --suffix=.reg)
  for hive in HKCU HKLM; do
    if wine reg export "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product" \
      "$(winepath -w "$file")" /y >/dev/null 2>&1; then
      iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
      break
    fi
  done
  rm -f "$file"
}

# window_of TITLE: the id of the visible window with that title, once it is there.
window_of() {
  local window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    [[ -n $window ]] && break
    sleep 0.1
  done
  echo "$window"
}

product=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')
version=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')
folder=$(user_folder LOCALAPPDATA)/Programs/instalment-calculator
shortcut="$(user_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/$name.lnk"

wine msiexec /i "$(winepath -w "$msi")" /qn || fail "msiexec /i ended with exit code $?"
cmp -s "$folder/instalment-calculator.exe" "$program" ||
  fail "$folder/instalment-calculator.exe is not the built $program"
for text in README.txt COPYRIGHT.txt; do
  [[ -f $folder/$text ]] || fail "no $text beside the program"
done
[[ -f $shortcut ]] || fail "no Start-menu shortcut $shortcut"
# The paths in the shortcut (as ANSI or UTF-16 text): the installed program, and the icon the
# installer keeps for the product.
paths=$({ strings -a "$shortcut" && strings -a -el "$shortcut"; } 2>/dev/null)
grep -q 'Programs\\instalment-calculator\\instalment-calculator\.exe$' <<<"$paths" ||
  fail "the shortcut does not start the installed program: $paths"
grep -q "$product.*program\.ico$" <<<"$paths" || fail "the shortcut has not the program's icon"
entry=$(uninstall_entry)
grep -qx "\"DisplayName\"=\"$name (Instalment Calculator)\"" <<<"$entry" ||
  fail "the installed programs list no $name (Instalment Calculator): $entry"
grep -qx "\"DisplayVersion\"=\"$version\"" <<<"$entry" || fail "the entry has not the version $version"
grep -qx '"Publisher"="instalment-calculator 项目"' <<<"$entry" || fail "the entry has not the publisher"

# The installed program, as the shortcut starts it: Esc in its window closes it.
(cd "$folder" && exec wine instalment-calculator.exe) &
started=$!
window=$(window_of "$name")
if [[ -z $window ]]; then
  fail "the installed program showed no window"
  kill "$started" 2>/dev/null || true
else
  xdotool windowfocus --sync "$window" key Escape
fi
status=0
wait "$started" || status=$?
((status == 0)) || fail "the installed program ended with exit code $status"

wine msiexec /x "$(winepath -w "$msi")" /qn || fail "msiexec /x ended with exit code $?"
[[ ! -e $folder ]] || fail "$folder is still there: $(ls -A "$folder")"
[[ ! -e $(dirname "$folder") ]] || fail "the user's programs folder is still there"
[[ ! -e $shortcut ]] || fail "the shortcut is still there"
[[ -z $(uninstall_entry) ]] || fail "the installed programs still list it"
wine reg query 'HKCU\Software\instalment-calculator' >/dev/null 2>&1 &&
  fail "HKCU\\Software\\instalment-calculator is still there"

((failures == 0)) || exit 1
echo "the Windows installer is as it should be ($WITH_WINE_LOCALE): $(stat -c %s "$msi") bytes"

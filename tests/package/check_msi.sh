#!/usr/bin/env bash
# check_msi.sh PACKAGE.msi PROGRAM.exe
#
# The per-user Windows installer, under Wine: `msiexec /i PACKAGE.msi /qn` puts the program (the
# built PROGRAM.exe) with its README and terms in the user's programs folder, the shortcut with
# the Chinese name and the icon in the user's Start menu and the entry with the name, version and
# publisher among the installed programs; the installed program starts and Esc closes it with
# exit code 0; a newer version of the package installed over it replaces it, and `msiexec /x
# /qn` takes all of it away again. Run alone it runs twice, in a Chinese prefix (code page 936)
# and in a Western one (1252), where the installer's Chinese texts must read the same since the
# database says its code page.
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

# A new product or package code, as Windows Installer writes GUIDs.
new_code() {
  printf '{%s}' "$(tr '[:lower:]' '[:upper:]' </proc/sys/kernel/random/uuid)"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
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
paths=$({ strings -a "$shortcut" && strings -a -el "$shortcut"; } 2>/dev/null) || true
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

# The same package as a newer version, with a product and a package code of its own and its
# version in the upgrade table, as the next release's installer will be: installed over this one,
# it replaces it.
newer_version=${version%.*}.$((${version##*.} + 1))
newer=$scratch/newer.msi
cp "$msi" "$newer"
summary=$(msiinfo suminfo "$msi")
upgrade_code=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^UpgradeCode\t//p')
msibuild "$newer" -q "DELETE FROM \`Upgrade\`" \
  -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`)
      VALUES ('$upgrade_code', '$newer_version', 1, 'WIX_UPGRADE_DETECTED')" \
  -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMin\`, \`Attributes\`, \`ActionProperty\`)
      VALUES ('$upgrade_code', '$newer_version', 2, 'WIX_DOWNGRADE_DETECTED')" \
  -q "UPDATE \`Property\` SET \`Value\` = '$newer_version' WHERE \`Property\` = 'ProductVersion'" \
  -q "UPDATE \`Property\` SET \`Value\` = '$(new_code)' WHERE \`Property\` = 'ProductCode'" \
  -s "$(sed -n 's/^Subject: //p' <<<"$summary")" "$(sed -n 's/^Author: //p' <<<"$summary")" \
  "$(sed -n 's/^Template: //p' <<<"$summary")" "$(new_code)"
wine msiexec /i "$(winepath -w "$newer")" /qn || fail "the newer version's msiexec /i ended with $?"
[[ -z $(uninstall_entry) ]] || fail "the older version is still listed beside the newer one"
cmp -s "$folder/instalment-calculator.exe" "$program" || fail "the newer version has no program"
product=$(msiinfo export "$newer" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')
grep -qx "\"DisplayVersion\"=\"$newer_version\"" <<<"$(uninstall_entry)" ||
  fail "the installed programs do not list the newer version $newer_version"
msi=$newer

wine msiexec /x "$(winepath -w "$msi")" /qn || fail "msiexec /x ended with exit code $?"
[[ ! -e $folder ]] || fail "$folder is still there: $(ls -A "$folder")"
[[ ! -e $(dirname "$folder") ]] || fail "the user's programs folder is still there"
[[ ! -e $shortcut ]] || fail "the shortcut is still there"
[[ -z $(uninstall_entry) ]] || fail "the installed programs still list it"
wine reg query 'HKCU\Software\instalment-calculator' >/dev/null 2>&1 &&
  fail "HKCU\\Software\\instalment-calculator is still there"

((failures == 0)) || exit 1
echo "the Windows installer is as it should be ($WITH_WINE_LOCALE): $(stat -c %s "$msi") bytes"

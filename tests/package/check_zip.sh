#!/usr/bin/env bash
# check_zip.sh PACKAGE.zip PROGRAM.exe
#
# The portable Windows zip: one folder with the built program, a README and the terms; both texts
# are UTF-8 with a byte order mark and CR LF line ends, as Notepad reads them on any Windows.
set -euo pipefail
zip=$1
program=$2
folder=$(basename "$zip" .zip)
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$zip" -d "$scratch"

contents=$(cd "$scratch" && find . -type f | sort | tr '\n' ' ')
wanted="./$folder/COPYRIGHT.txt ./$folder/README.txt ./$folder/instalment-calculator.exe "
[[ $contents == "$wanted" ]] || fail "the zip holds '$contents', not '$wanted'"
cmp -s "$scratch/$folder/instalment-calculator.exe" "$program" ||
  fail "the zip's program is not the built $program"

for text in README.txt COPYRIGHT.txt; do
  file=$scratch/$folder/$text
  [[ -f $file ]] || continue
  [[ $(head -c 3 "$file" | od -An -tx1 | tr -d ' ') == efbbbf ]] ||
    fail "$text does not start with a UTF-8 byte order mark"
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$text is not UTF-8"
  lines=$(tr -cd '\n' <"$file" | wc -c)
  crlf=$(grep -c $'\r$' "$file" || true)
  ((lines > 0 && crlf == lines)) || fail "$text has $lines lines, $crlf of them ended by CR LF"
  [[ $(tail -c 1 "$file" | od -An -tx1 | tr -d ' ') == 0a ]] || fail "$text does not end with a line end"
done
# Both languages, with the version of the program beside them.
readme=$scratch/$folder/README.txt
version=${folder#instalment-calculator-}
version=${version%-win32}
grep -q "^"$'\xef\xbb\xbf'"云岚信用卡步步安分期 $version" "$readme" || fail "the README has no Chinese title with $version"
grep -q "^Instalment Calculator $version" "$readme" || fail "the README has no English title with $version"

((failures == 0)) || exit 1
echo "the Windows zip is as it should be: $(stat -c %s "$zip") bytes"

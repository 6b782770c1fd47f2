#!/usr/bin/env bash
# check_deb.sh PACKAGE.deb APP_ID
#
# The Debian package as a user gets it: it holds the program, its desktop entry, its icons and its
# metainfo, all three named by the application id APP_ID, and its manual page; lintian, appstreamcli and desktop-file-validate find nothing to
# object to; and, when run as root, it installs with apt-get, the installed program opens its
# window on a private Xvfb and ends with exit code 0 on Esc, and the package is removed again.
set -euo pipefail
# shellcheck source=tools/lib/xvfb.sh
source "$(dirname "$0")/../../tools/lib/xvfb.sh"
package=$(realpath "$1")
app_id=$2
name=instalment-calculator
title="云岚信用卡步步安分期"
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

scratch=$(mktemp -d)
program_pid="" installed=""
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  stop_xvfb
  if [[ -n $installed ]]; then apt_get purge "$name" >/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"
}

# What the package holds.
dpkg-deb -x "$package" "$scratch/root"
expected=("usr/bin/$name" "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/man/man1/$name.1.gz"
  "usr/share/doc/$name/copyright" "usr/share/doc/$name/changelog.gz"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg")
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [[ -f $scratch/root/$file ]] || fail "the package has no $file"
done
echo "Depends: $(dpkg-deb -f "$package" Depends)"
echo "size: $(stat -c %s "$package") bytes, installed $(dpkg-deb -f "$package" Installed-Size) KiB"

# Debian's checks, with nothing overridden.
lintian --fail-on error,warning --info "$package" 2>/dev/null || fail "lintian objects to the package"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli objects to the metainfo"
desktop-file-validate "$scratch/root/usr/share/applications/$app_id.desktop" ||
  fail "desktop-file-validate objects to the desktop entry"
grep -qx "Icon=$app_id" "$scratch/root/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not name the icon $app_id"
man --warnings -l "$scratch/root/usr/share/man/man1/$name.1.gz" 2>&1 >/dev/null | grep . &&
  fail "man warns about the manual page"

if ((EUID != 0)); then
  echo "Not root: the package was not installed and started."
else
  echo "Installing $package"
  installed=yes
  apt_get install --no-install-recommends "$package" >"$scratch/apt.log" 2>&1 || {
    cat "$scratch/apt.log" >&2
    fail "apt-get cannot install the package"
  }

  start_xvfb 800x600x24
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=xcb

  "/usr/bin/$name" &
  program_pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1) || true
    [[ -n $window ]] && break
    sleep 0.05
  done
  if [[ -z $window ]]; then
    fail "the installed program's window did not appear"
  else
    xdotool windowfocus "$window" key Escape
    for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.05; done
    status=0
    kill -0 "$program_pid" 2>/dev/null && fail "the installed program is still running after Esc"
    wait "$program_pid" || status=$?
    program_pid=""
    ((status == 0)) || fail "the installed program ended with exit code $status after Esc"
    echo "the installed program closed on Esc with exit code $status"
  fi

  apt_get purge "$name" >"$scratch/apt.log" 2>&1 || {
    cat "$scratch/apt.log" >&2
    fail "apt-get cannot remove the package"
  }
  installed=""
  [[ -e /usr/bin/$name ]] && fail "/usr/bin/$name is still there after the package was removed"
fi

((failures == 0)) || exit 1
echo "the Debian package is as it should be"

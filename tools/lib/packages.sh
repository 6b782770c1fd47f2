# shellcheck shell=bash disable=SC2034  # the lists are read by the scripts that source this
# Debian packages the project needs, and one way to get them: installed when running as root,
# named (and the script stopped) otherwise. Sourced by tools/run and tools/test.

build_packages=(g++ cmake make pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  fonts-wqy-microhei fontconfig)
test_packages=(git libgtest-dev libbenchmark-dev libfast-float-dev clang clang-format
  libclang-rt-14-dev locales xvfb xauth xdotool x11-utils g++-mingw-w64-i686 wine wine32:i386 icoutils file binutils-mingw-w64-i686
  dpkg-dev lintian appstream desktop-file-utils man-db unzip shellcheck fonts-wine wixl msitools
  python3 python3-gi gir1.2-atspi-2.0 at-spi2-core dbus-daemon dbus-bin)
# tools/screenshot-linux and tools/screenshot-windows: a window manager draws the Linux frame
# (tools/with-wine gives Wine the font of the Windows title bar's buttons, from fonts-wine).
screenshot_packages=(imagemagick openbox xdotool x11-utils)

missing_packages() {
  local package status
  for package in "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
    [[ $status == ii* ]] || printf '%s\n' "$package"
  done
}

# require_packages PACKAGE...: returns once every package is installed.
require_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]} == 0)) && return 0
  if ((EUID != 0)); then
    printf 'These Debian packages are missing; install them as root and run this again:\n' >&2
    printf '  apt-get install %s\n' "${missing[*]}" >&2
    exit 1
  fi
  if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
    ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# require_locale NAME (for example de_DE.UTF-8): generates it when it is missing.
require_locale() {
  local name=$1 wanted
  wanted=$(tr '[:upper:]' '[:lower:]' <<<"${name/UTF-8/utf8}")
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qx "$wanted" && return 0
  if ((EUID != 0)); then
    echo "The locale $name is missing; generate it as root (localedef -i ${name%%.*} -f UTF-8 $name)." >&2
    exit 1
  fi
  localedef -i "${name%%.*}" -f UTF-8 "$name"
}

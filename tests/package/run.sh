#!/usr/bin/env bash
# run.sh [WINDOWS_BUILD]: makes both packages as the README says and checks them: the Debian
# package from the release build (cpack --preset release), installed, started and removed again
# when run as root; and the portable zip and the installer from a Windows build that is configured
# already (default build/windows, as cmake --preset windows makes it), the installer installed,
# started and removed again under Wine.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${JOBS:-$(nproc)}
windows_build=${1:-build/windows}

project_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}
app_id() {
  sed -n 's/^CALC_APP_ID:STRING=//p' "$1/CMakeCache.txt"
}

echo "-- the Debian package"
cmake --preset release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCALC_BUILD_TESTS=OFF \
  -DCALC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build --preset release -j "$jobs"
deb=build/release/instalment-calculator_$(project_version build/release)_amd64.deb
cpack --preset release >/dev/null
# Packed again from the same build a moment later, the package must not change by a byte: no
# time stamp of the packing gets into it.
first=$(sha256sum "$deb" | cut -d' ' -f1)
sleep 1
cpack --preset release >/dev/null
again=$(sha256sum "$deb" | cut -d' ' -f1)
[[ $first == "$again" ]] || { echo "FAILED: packed twice, the package differs ($first, $again)" >&2; exit 1; }
echo "sha256 $first $deb"
tests/package/check_deb.sh "$deb" "$(app_id build/release)"

echo "-- the Windows zip"
cmake --build "$windows_build" -j "$jobs" --target instalment-calculator
(cd "$windows_build" && cpack >/dev/null)
tests/package/check_zip.sh \
  "$windows_build/instalment-calculator-$(project_version "$windows_build")-win32.zip" \
  "$windows_build/ui/instalment-calculator.exe"

echo "-- the Windows installer"
cmake --build "$windows_build" -j "$jobs" --target msi
tests/package/check_msi.sh \
  "$windows_build/instalment-calculator-$(project_version "$windows_build")-win32.msi" \
  "$windows_build/ui/instalment-calculator.exe"

# shellcheck shell=bash
# A private X server for the scripts that show windows; sourced by them.
#   start_xvfb [SCREEN]  starts Xvfb with one screen of SCREEN (default 1920x1080x24) on a
#                        display it picks itself (-displayfd, never a fixed number), waits until
#                        it serves and exports DISPLAY. Fails, with Xvfb's log, when it does not
#                        come up within 10 s.
#   stop_xvfb            stops that Xvfb by its process id and waits for it; does nothing when
#                        none runs. Call it from the script's EXIT trap.
xvfb_pid=
xvfb_folder=

start_xvfb() {
  local screen=${1:-1920x1080x24} waited=0
  xvfb_folder=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$xvfb_folder/display" \
    >"$xvfb_folder/log" 2>&1 &
  xvfb_pid=$!
  until [[ -s $xvfb_folder/display ]]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || ((waited >= 100)); then
      echo "Xvfb did not start:" >&2
      cat "$xvfb_folder/log" >&2
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  DISPLAY=":$(head -n 1 "$xvfb_folder/display")"
  export DISPLAY
}

stop_xvfb() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
  if [[ -n $xvfb_folder ]]; then rm -rf "$xvfb_folder"; fi
  xvfb_folder=
}

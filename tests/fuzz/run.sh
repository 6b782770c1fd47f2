#!/usr/bin/env bash
# run.sh PROGRAM SECONDS SEED-CORPUS: fuzzes with the libFuzzer PROGRAM for SECONDS, starting
# from a copy of the seed corpus folder, and fails on a finding. The fuzz CTest tests call it.
# A finding's input stays in the folder it names; without one, the folder is removed.
set -euo pipefail
usage="usage: run.sh PROGRAM SECONDS SEED-CORPUS"
program=${1:?$usage} seconds=${2:?$usage} seeds=${3:?$usage}
[[ -x $program ]] || { echo "run.sh: $program is not built" >&2; exit 2; }
target=$(basename "$program")
work=$(mktemp -d "${TMPDIR:-/tmp}/$target.XXXXXX")
mkdir "$work/corpus"
if [[ -d $seeds ]]; then cp -R "$seeds"/. "$work/corpus"; fi

echo "== $target for ${seconds}s"
status=0
"$program" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 || status=$?
tail -n 12 "$work/log"
if ((status != 0)); then
  echo "run.sh: $target found a fault (exit $status); its input and log are kept in $work:" >&2
  for finding in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    if [[ -e $finding ]]; then echo "  $finding" >&2; fi
  done
  exit 1
fi
rm -rf "$work"
echo "run.sh: no findings"

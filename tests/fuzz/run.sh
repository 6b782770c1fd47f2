#!/usr/bin/env bash
# run.sh BUILD-DIR SECONDS: runs every fuzz target of BUILD-DIR (configured with the `fuzz`
# preset) for SECONDS each, starting from its seed corpus, and fails on the first finding.
set -euo pipefail
build_dir=$(cd "${1:?usage: run.sh BUILD-DIR SECONDS-PER-TARGET}" && pwd)
seconds=${2:?usage: run.sh BUILD-DIR SECONDS-PER-TARGET}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for target in text_to_number_fuzz format_number_fuzz; do
  program="$build_dir/tests/fuzz/$target"
  [[ -x $program ]] || { echo "run.sh: $program is not built" >&2; exit 2; }
  corpus="$work/$target"
  mkdir -p "$corpus"
  if [[ -d $here/corpus/$target ]]; then cp "$here/corpus/$target"/* "$corpus"/; fi
  echo "== $target for ${seconds}s"
  # A finding makes libFuzzer exit non-zero and write the input into $work.
  status=0
  (cd "$work" && "$program" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=4096 -print_final_stats=1 "$corpus") > "$work/$target.log" 2>&1 || status=$?
  tail -n 12 "$work/$target.log"
  if [[ $status -ne 0 ]]; then
    echo "run.sh: $target found a fault (exit $status); its input:" >&2
    ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null >&2 || true
    exit 1
  fi
done
echo "run.sh: no findings"

#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds,
# starting from the committed seed corpus; fails on the first finding.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for target in leading_number number_text orientation cli_arguments dataset_file project_file; do
  work=$(mktemp -d)
  echo "fuzz_$target: $seconds s"
  if ! (cd "$work" && "$root/$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 "$work" "$root/fuzz/corpus/$target" >"$work/log" 2>&1); then
    echo "fuzz_$target found a fault:"
    tail -40 "$work/log"
    ls "$work"/crash-* "$work"/timeout-* "$work"/oom-* 2>/dev/null || true
    status=1
  else
    grep -E 'stat::number_of_executed_units|Done' "$work/log" | tail -2
  fi
  rm -rf "$work"
done
exit "$status"

#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds,
# side by side, each from its committed seed corpus (fuzz/corpus/NAME);
# fails when any of them finds a fault, showing what it found.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

targets=()
for program in "$root/$build"/fuzz_*; do
  [ -x "$program" ] && targets+=("$(basename "$program")")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz target in $build"; exit 1; }

for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus"
  (cd "$work/$target" && "$root/$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
     -print_final_stats=1 corpus "$root/fuzz/corpus/${target#fuzz_}" >log 2>&1; echo $? >status) &
done
wait

status=0
for target in "${targets[@]}"; do
  if [ "$(cat "$work/$target/status")" != 0 ]; then
    echo "$target found a fault:"
    tail -40 "$work/$target/log"
    ls "$work/$target"/crash-* "$work/$target"/timeout-* "$work/$target"/oom-* 2>/dev/null || true
    status=1
  else
    echo "$target: $seconds s, $(grep -oE 'stat::number_of_executed_units: [0-9]+' "$work/$target/log" | grep -oE '[0-9]+') inputs"
  fi
done
exit "$status"

#!/usr/bin/env bash
# Runs the CLI's tests and one GUI session under valgrind memcheck. Fails on
# any memory error, or on a block definitely lost with our code on its stack
# (leaks inside the system's libraries are theirs to fix).
set -euo pipefail
build=${1:-build}
actions=${2:-300}
logs=$(mktemp -d)
status=0

check() {
  local name=$1 log=$2
  local errors
  errors=$(sed -n 's/.*ERROR SUMMARY: \([0-9]*\) errors.*/\1/p' "$log" | sort -n | tail -1)
  local ours
  ours=$(awk '/definitely lost in/ {block=1; text=""} block {text = text $0 "\n"} /^==[0-9]+== $/ {if (block && text ~ /vitrana|\/src\//) print text; block=0}' "$log")
  echo "$name: ${errors:-?} errors; definitely lost from our code: $( [ -n "$ours" ] && echo yes || echo none )"
  if [ "${errors:-1}" != "0" ] || [ -n "$ours" ]; then
    grep -E 'Invalid|uninitialised|definitely lost' "$log" | head -20
    [ -n "$ours" ] && echo "$ours" | head -40
    status=1
  fi
}

suppressions="$(dirname "$0")/valgrind-qt.supp"

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=none \
  --trace-children=yes --log-file="$logs/cli.%p.log" "$build/tests/cli/cli_tests" >/dev/null
processes=0
for log in "$logs"/cli.*.log; do
  processes=$((processes + 1))
  check "cli_tests process $processes" "$log" >"$logs/cli-summary" || true
  grep -v ': 0 errors; definitely lost from our code: none' "$logs/cli-summary" || true
done
echo "cli_tests and the vitrana-cli runs it starts: $processes processes checked"

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=none --suppressions="$suppressions" --num-callers=30 --log-file="$logs/gui.log" \
  "$build/tests/monkey/vitrana-monkey" --seed 1 --actions "$actions" >/dev/null 2>&1
check "GUI session ($actions actions)" "$logs/gui.log"
rm -rf "$logs"
exit "$status"

#!/usr/bin/env bash
# vitrana-documents --dataset FILE DIR: the summary reports, matrix and
# technical document of a dataset file, each a complete PDF; a file with
# problems writes nothing, names each problem on stderr and exits 2.
# Usage: dataset-documents-test.sh VITRANA_DOCUMENTS EXAMPLES_DIR
set -euo pipefail
generator=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$generator" --dataset "$examples/small-semicolon.csv" "$work/small" 2>"$work/err" || fail "exit status $?: $(cat "$work/err")"
expected=$(printf '%s\n' "Option 1.pdf" "Option 2.pdf" "Option 3.pdf" "matrix.pdf" "technical document.pdf")
[ "$(ls "$work/small")" = "$expected" ] || fail "wrote: $(ls "$work/small")"
for document in "$work/small"/*.pdf; do
    head -c 5 "$document" | grep -q '^%PDF-' || fail "$document is no PDF"
    tail -c 7 "$document" | grep -q '%%EOF' || fail "$document is cut short"
done
pdftotext "$work/small/Option 2.pdf" - | grep -q "Solar control triple glazed" \
    || fail "the report of option 2 does not name it"

# The same file without its last row: option 3 lacks North West.
head -n -1 "$examples/small-semicolon.csv" >"$work/missing.csv"
status=0
"$generator" --dataset "$work/missing.csv" "$work/missing" 2>"$work/err" || status=$?
[ "$status" = 2 ] || fail "exit status $status for a file with problems"
grep -qx "$work/missing.csv:18:1: option 3 lacks North West (8 rows per option, one per orientation)" "$work/err" \
    || fail "stderr: $(cat "$work/err")"
[ ! -e "$work/missing" ] || fail "a file with problems wrote $(ls "$work/missing")"
echo "dataset documents written and refused as expected"

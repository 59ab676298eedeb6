#!/bin/sh
# cli-examples.sh CLI LIST OUT: runs each command of LIST with the program
# CLI and writes to OUT, for each, the sentence leading into it (": TEXT"),
# the line "$ vitrana-cli ARGUMENTS" and what it prints; a line "@ NAME"
# passes through and names the guide's step for the commands after it.
# The commands run in the folder of LIST, so that a file beside it is
# named by its name alone; the build gives the three paths whole. A command
# that fails fails the build.
set -eu
cli=$1
list=$2
out=$3
cd "$(dirname "$list")"
unset VITRANA_DATASET  # the built-in figures, whatever the build's environment says
export LC_ALL=C.UTF-8
: >"$out.tmp"
while IFS= read -r arguments; do
    case $arguments in
    '' | '#'*) continue ;;
    ': '* | '@ '*)
        printf '%s\n' "$arguments" >>"$out.tmp"
        continue
        ;;
    esac
    printf '$ vitrana-cli %s\n' "$arguments" >>"$out.tmp"
    eval "set -- $arguments"
    "$cli" "$@" >>"$out.tmp"
done <"$list"
mv "$out.tmp" "$out"

#!/bin/sh
# sample-pages.sh [DATA_DIR]: renders the pages of the documents that the
# README shows into docs/documents/, from the Data folder a build wrote
# (build/Data by default). Needs poppler's pdftoppm.
set -eu
data=${1:-build/Data}
out=$(dirname "$0")

# render DOCUMENT PAGE RESOLUTION NAME [pdftoppm options]
render() {
    document=$1 page=$2 resolution=$3 name=$4
    shift 4
    pdftoppm -png -r "$resolution" -f "$page" -l "$page" -singlefile "$@" "$data/$document" "$out/$name"
}

render "Option 18.pdf" 1 70 summary-report
render "Option 18.pdf" 1 70 summary-report-greyscale -gray
render matrix.pdf 1 60 matrix
render "technical document.pdf" 1 60 technical-document
render help.pdf 1 60 help
render help.pdf 6 60 help-command-line

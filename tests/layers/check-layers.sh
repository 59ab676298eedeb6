#!/usr/bin/env bash
# The layers point one way. Three checks, one per way of breaking them:
#   check-layers.sh sources SRC            every include names its folder below src/, and
#                                          no file includes a folder above its own
#   check-layers.sh one-copy PROGRAM MODULE WINDOWS_LIBRARY
#                                          the program and the charts module load the one
#                                          windows library, and the module uses the main
#                                          window only through SelectionHost
#   check-layers.sh no-widgets PROGRAM     a program that links only the documents library
#                                          loads QtGui and no widget library
set -euo pipefail

# What each folder below src/ may include, by the folders' prefixes; the
# longest folder that holds a file decides. A prefix after "!" is refused
# even where a broader one is allowed.
layer_rules() {
  cat <<'RULES'
core/dataset         core/dataset/
core/selection       core/dataset/ core/selection/
core/appraisal       core/dataset/ core/selection/ core/appraisal/
core/project         core/dataset/ core/selection/ core/appraisal/ core/project/
core                 core/
model                core/ model/
resources            core/ resources/
gui                  core/ model/ resources/ gui/ !gui/main/
gui/main             core/ model/ resources/ gui/
analysis             core/ model/ resources/ gui/ analysis/ documents/pdf/ !gui/main/
app                  core/ model/ resources/ gui/ app/ documents/ !analysis/
cli                  core/ cli/
documents/pdf        core/dataset/ documents/pdf/
documents            core/ resources/ documents/ !documents/pictures/
documents/pictures   core/ model/ resources/ gui/ analysis/ app/ documents/
documents/main.cpp   core/ resources/ documents/
RULES
}

# The rule of the longest folder that holds the file (relative to src/).
rule_for() {
  local file=$1 best="" best_rule=""
  while read -r folder allowed; do
    if [[ ($file == "$folder" || $file == "$folder"/*) && ${#folder} -gt ${#best} ]]; then
      best=$folder
      best_rule=$allowed
    fi
  done < <(layer_rules)
  echo "$best_rule"
}

allowed_include() {
  local include=$1 rule=$2 ok=1 prefix
  for prefix in $rule; do
    if [[ $prefix == !* ]]; then
      [[ $include == "${prefix#!}"* ]] && return 1
    elif [[ $include == "$prefix"* ]]; then
      ok=0
    fi
  done
  return $ok
}

check_sources() {
  local src=$1 status=0 file include rule
  cd "$src"
  while IFS= read -r file; do
    rule=$(rule_for "$file")
    if [ -z "$rule" ]; then
      # A file straight in src/ or in a folder no rule names: a new layer
      # is named here before it is used.
      [[ $file == */* ]] && { echo "$file: its folder has no layer rule in check-layers.sh"; status=1; }
      continue
    fi
    while IFS= read -r include; do
      # A header of ours is named by its folder below src/; a generated one
      # (Version.h, a moc file) has none.
      if [[ $include != */* ]]; then
        if [ -n "$(find . -name "$include" -print -quit)" ]; then
          echo "$file includes \"$include\" without its folder"
          status=1
        fi
        continue
      fi
      [ -e "$include" ] || continue
      if ! allowed_include "$include" "$rule"; then
        echo "$file includes $include, a layer it may not use"
        status=1
      fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/p' "$file")
  done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
  [ "$status" -eq 0 ] && echo "every include points down or across its layer: ok"
  return "$status"
}

check_one_copy() {
  local program=$1 module=$2 windows=$3 status=0 soname binary copied past
  soname=$(objdump -p "$windows" | awk '$1 == "SONAME" {print $2}')
  for binary in "$program" "$module"; do
    if ! readelf -d "$binary" | grep -qE "\(NEEDED\) +Shared library: \[${soname//./\\.}\]"; then
      echo "$(basename "$binary") does not load $soname"
      status=1
    fi
  done
  # Weak definitions (templates and inline functions over our types, which
  # every library using them may emit) are merged at load time: only strong
  # ones are copies.
  defined() { nm -D --defined-only "$1" | awk '$2 !~ /^[WVuvw]$/ {print $3}' | sort -u; }
  copied=$(comm -12 <(defined "$windows") <(defined "$module") | c++filt | grep 'vitrana::' || true)
  if [ -n "$copied" ]; then
    echo "the module defines symbols of the windows library:"
    echo "$copied" | head -20
    status=1
  fi
  past=$(nm -D --undefined-only "$module" | awk '{print $2}' | c++filt | grep -E 'vitrana::(MainWindow|Application)' || true)
  if [ -n "$past" ]; then
    echo "the module uses the main window or the application object directly:"
    echo "$past" | head -20
    status=1
  fi
  [ "$status" -eq 0 ] && echo "one copy of the windows library: ok ($soname)"
  return "$status"
}

check_no_widgets() {
  local program=$1 libraries forbidden
  libraries=$(ldd "$program")
  # A list without QtGui means ldd read nothing worth checking.
  if ! grep -q 'libQt6Gui\.so' <<<"$libraries"; then
    echo "ldd lists no QtGui for $program:"
    echo "$libraries"
    return 1
  fi
  forbidden=$(grep -E 'lib(Qt6(Widgets|Charts|PrintSupport|OpenGLWidgets)|vitrana_windows)\.so' <<<"$libraries" || true)
  if [ -n "$forbidden" ]; then
    echo "the documents library brings in:"
    echo "$forbidden"
    return 1
  fi
  echo "the documents library loads QtGui and no widget library: ok"
}

case "${1:-}" in
  sources) check_sources "$2" ;;
  one-copy) check_one_copy "$2" "$3" "$4" ;;
  no-widgets) check_no_widgets "$2" ;;
  *) echo "usage: check-layers.sh sources SRC | one-copy PROGRAM MODULE WINDOWS | no-widgets PROGRAM" >&2; exit 2 ;;
esac

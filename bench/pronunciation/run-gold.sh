#!/usr/bin/env bash
# Scores our front end on the hand-made gold lists (words right, stress right, errors by kind)
# and reports its closeness to espeak-ng on the same words.
#   bench/pronunciation/run-gold.sh [--no-espeak]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/common.sh"

install_missing_packages espeak-ng wdutch python3

tool="$root/scripts/vocanto"
say "building the native tool"
echo | "$tool" --phonemes >/dev/null

lists=("$here/gold.tsv")
while IFS= read -r extra; do lists+=("$extra"); done < <(ls "$here"/gold-*.tsv | sort -V)
exec python3 "$here/gold.py" --tool "$tool" --out "$ORVANE_BUILD/bench-pronunciation" "$@" "${lists[@]}"

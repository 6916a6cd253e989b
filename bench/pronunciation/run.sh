#!/usr/bin/env bash
# Compares our front end's pronunciation with espeak-ng's on 2000 words drawn from the Dutch
# word list and on our list of frequent words; prints the figures beside the targets.
#   bench/pronunciation/run.sh [--seed N|fresh] [--count 2000]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/common.sh"

install_missing_packages espeak-ng wdutch python3

tool="$root/scripts/vocanto"
if [ ! -x "$tool" ]; then
  echo "no $tool yet: the benchmark needs its --phonemes and --notation modes" >&2
  exit 1
fi
say "building the native tool"
echo | "$tool" --phonemes >/dev/null

exec python3 "$here/compare.py" --tool "$tool" --frequent "$here/frequent-words.txt" \
  --out "$ORVANE_BUILD/bench-pronunciation" "$@"

#!/usr/bin/env bash
# Compares our front end's pronunciation with espeak-ng's on 2000 words drawn from the Dutch
# word list and on our list of frequent words; prints the figures beside the targets.
#   bench/pronunciation/run.sh [--seed N|fresh] [--count 2000]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/common.sh"

missing=()
for p in espeak-ng wdutch python3; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing: ${missing[*]}"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

tool="$root/scripts/vocanto"
if [ ! -x "$tool" ]; then
  echo "no $tool yet: the benchmark needs its --phonemes and --notation modes" >&2
  exit 1
fi
say "building the native tool"
echo | "$tool" --phonemes >/dev/null

exec python3 "$here/compare.py" --tool "$tool" --frequent "$here/frequent-words.txt" \
  --out "$ORVANE_BUILD/bench-pronunciation" "$@"

#!/usr/bin/env bash
# Builds the text analysis benchmark optimised and runs it on the demo's four texts:
#   bench/text/run.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/common.sh"
cmake -S "$here" -B "$ORVANE_BUILD/bench-text" >/dev/null
cmake --build "$ORVANE_BUILD/bench-text" -j2 >/dev/null
exec "$ORVANE_BUILD/bench-text/textbench" "$root"/demo/*.txt

#!/usr/bin/env bash
# Builds the threading benchmark natively (optimised, no sanitizers) and for Windows, then runs
# it natively on core channels, and under Wine and 64-bit Wine on core channels and through
# VOCANTO.DLL's calls.
# An argument is the number of runs per row (default 5; the medians are printed).
export ORVANE_WINEPREFIX=${ORVANE_WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/wineprefix-bench}
source "$(dirname "$0")/../../scripts/common.sh"
runs=${1:-5}
text=$ORVANE_ROOT/bench/engine/text-nl.txt

ensure_packages
ensure_prefix

say "building the benchmark natively"
cmake -S "$ORVANE_ROOT" -B "$ORVANE_BUILD/bench-threads" -DCMAKE_BUILD_TYPE=Release \
  -DORVANE_SANITIZE=OFF >/dev/null
cmake --build "$ORVANE_BUILD/bench-threads" --target threadbench -j8 >/dev/null
say "natively"
"$ORVANE_BUILD/bench-threads/bench/threads/threadbench" "$text" "$runs"

say "building the benchmark and the engine for Windows"
build_windows threadbench vocanto_dll vocanto_x64 >/dev/null
say "under Wine"
wine "$ORVANE_BUILD/bench/threadbench.exe" "Z:$text" "$runs" --dll "Z:$ORVANE_BUILD/bin/VOCANTO.DLL"
if [ -f "$ORVANE_BUILD/x64/bench/threadbench.exe" ]; then
  say "under 64-bit Wine, the x86-64 engine"
  ensure_prefix64
  "$ORVANE_ROOT/scripts/wine64-run" "$ORVANE_BUILD/x64/bench/threadbench.exe" "Z:$text" "$runs" \
    --dll "Z:$ORVANE_BUILD/bin/x64/VOCANTO.DLL"
fi

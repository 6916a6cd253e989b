#!/usr/bin/env bash
# Builds the program, the test engine and the benchmark, then runs the benchmark under Wine on
# an Xvfb display, in a Wine prefix of its own. Arguments go to the benchmark (see README.md).
export ORVANE_WINEPREFIX=${ORVANE_WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build/wineprefix-bench}
source "$(dirname "$0")/../scripts/common.sh"

ensure_packages
ensure_prefix --virtual-desktop

say "building the program, the test engine and the benchmark"
build_windows RunBench Orvane testengine_full

say "running the benchmark (about a minute)"
start_xvfb
wine "$ORVANE_BUILD/bench/RunBench.exe" "$@"

#!/usr/bin/env bash
# Builds the program, our engine and the benchmark of Orvane on it, then runs the benchmark under
# Wine on an Xvfb display, in a Wine prefix of its own. Arguments go to the benchmark (see
# README.md).
export ORVANE_WINEPREFIX=${ORVANE_WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build/wineprefix-bench}
source "$(dirname "$0")/../scripts/common.sh"

ensure_packages
ensure_prefix --virtual-desktop

say "building the program, the engine and the benchmark"
build_windows VocantoBench Orvane vocanto_dll

say "running the benchmark of Orvane on our engine"
start_xvfb
wine "$ORVANE_BUILD/bench/VocantoBench.exe" "$@"

#!/usr/bin/env bash
# Builds everything and runs every test: the portable rules natively with
# sanitizers, then the Windows tests under Wine, on an Xvfb display and in a
# Wine prefix of their own (the demo's prefix is left alone).
export ORVANE_WINEPREFIX=${ORVANE_WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build/wineprefix-tests}
source "$(dirname "$0")/common.sh"

ensure_packages
ensure_prefix --virtual-desktop

say "native unit tests"
cmake -S "$ORVANE_ROOT" -B "$ORVANE_BUILD/native" -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON >/dev/null
cmake --build "$ORVANE_BUILD/native" -j"$(nproc)"
(cd "$ORVANE_BUILD/native" && ctest --output-on-failure -j"$(nproc)")

say "Windows build"
build_windows

say "Windows tests under Wine"
start_xvfb
cd "$ORVANE_BUILD" && ctest --output-on-failure -j"$(nproc)" "$@"

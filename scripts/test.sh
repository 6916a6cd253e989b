#!/usr/bin/env bash
# Builds everything and runs every test: the portable rules natively with
# sanitizers, then the Windows tests under Wine, on an Xvfb display and in a
# Wine prefix of their own (the demo's prefix is left alone), the x86-64
# engine's library tests under 64-bit Wine in a 64-bit prefix beside it.
export ORVANE_WINEPREFIX=${ORVANE_WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build/wineprefix-tests}
source "$(dirname "$0")/common.sh"

ensure_packages
ensure_prefix --virtual-desktop
ensure_prefix64 --virtual-desktop

say "native unit tests"
cmake -S "$ORVANE_ROOT" -B "$ORVANE_BUILD/native" -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON >/dev/null
cmake --build "$ORVANE_BUILD/native" -j"$(nproc)"
(cd "$ORVANE_BUILD/native" && ctest --output-on-failure -j"$(nproc)")

say "fuzzing the front end (15 s), then the whole engine with its synthesis (15 s)"
cmake -S "$ORVANE_ROOT/tests/vocanto/fuzz" -B "$ORVANE_BUILD/fuzz" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$ORVANE_BUILD/fuzz" -j"$(nproc)"
# The front end's many compared constants make libFuzzer's entropic scheduling spend most of
# the time on its own bookkeeping: without it the same coverage comes at about twice the speed.
declare -A schedule=([frontend]=-entropic=0 [speech]=)
for target in frontend speech; do
  # A copy of the seed corpus each: what the fuzzer adds stays out of the source tree.
  rm -rf "$ORVANE_BUILD/fuzz/corpus-$target"
  cp -r "$ORVANE_ROOT/tests/vocanto/fuzz/corpus" "$ORVANE_BUILD/fuzz/corpus-$target"
  (cd "$ORVANE_BUILD/fuzz" && ./vocanto_fuzz_$target -max_total_time=15 -timeout=10 ${schedule[$target]} \
    -artifact_prefix=./ "corpus-$target" >"$target.log" 2>&1) ||
    { tail -n 40 "$ORVANE_BUILD/fuzz/$target.log"; echo "fuzzing found a fault: $ORVANE_BUILD/fuzz/" >&2; exit 1; }
  tail -n 1 "$ORVANE_BUILD/fuzz/$target.log"
done

say "Windows build"
build_windows

say "Windows tests under Wine"
start_xvfb
cd "$ORVANE_BUILD" && ctest --output-on-failure -j"$(nproc)" "$@"

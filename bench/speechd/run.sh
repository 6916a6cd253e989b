#!/usr/bin/env bash
# How quickly a speech-dispatcher module answers, ours against Debian's espeak-ng module, on
# the same machine in one run: from a message to its first sound, and from a cancel to
# silence, each the median and the worst of 50 (ROUNDS=n for another number). The sound is
# what a PulseAudio null sink played, as its recording shows it, in a throw-away desktop.
# Usage: bench/speechd/run.sh
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
(source "$root/scripts/common.sh" && install_missing_packages speech-dispatcher \
  speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils python3-speechd libpulse-dev \
  pkg-config cmake g++)

# The module as users get it: Release, no sanitizers.
build=$root/build/speechd
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVANE_SANITIZE=OFF >/dev/null
cmake --build "$build" --target sd_vocanto -j4 >/dev/null
exec /usr/bin/python3 "$here/latency.py" "$root" "$build/vocanto/speechd/sd_vocanto" "${ROUNDS:-50}"

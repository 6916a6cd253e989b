#!/usr/bin/env bash
# Builds Orvane and runs it as a user would after installing it: the engine copied into a folder
# of its own and that folder written to the registry, four Dutch sample texts in a working folder.
# On a display it shows the window there; with none it runs under Xvfb, presses Start itself,
# saves a screenshot of the window while the voices speak and closes it at the end. Afterwards
# the four raw files become WAV files and one mix of the four voices.
#   scripts/demo.sh          the four sample texts of demo/
#   scripts/demo.sh --long   each pane reads its own text and then the other three (a run four
#                            times as long; the README's picture is taken so, half a second in)
source "$(dirname "$0")/common.sh"
long=
case "${1:-}" in
--long) long=1 ;;
"") ;;
*)
  echo "usage: scripts/demo.sh [--long]" >&2
  exit 2
  ;;
esac

ensure_packages
ensure_prefix
build_windows

demo="$ORVANE_BUILD/demo"
mkdir -p "$demo/engine"
if [ -n "$long" ]; then
  for pane in 1 2 3 4; do
    for k in 0 1 2 3; do
      cat "$ORVANE_ROOT/demo/Memo$(((pane + k - 1) % 4 + 1)).txt"
      echo
    done >"$demo/Memo$pane.txt"
  done
else
  cp "$ORVANE_ROOT"/demo/Memo?.txt "$demo/"
fi
# What an earlier run left: its audio, its screenshot, the driver's files.
rm -f "$demo"/Memo?.raw "$demo"/Memo?.wav "$demo/mix.wav" "$demo/orvane-window.png" \
  "$demo/speaking.flag" "$demo/shot.flag" "$demo/demo-run.log"

rm -f "$demo/engine/VOCANTO.DLL"
if [ ! -f "$ORVANE_BUILD/bin/VOCANTO.DLL" ]; then
  say "the build made no speech engine ($ORVANE_BUILD/bin/VOCANTO.DLL): see its messages above"
  exit 1
fi
cp "$ORVANE_BUILD/bin/VOCANTO.DLL" "$demo/engine/"
# As an installer would: the engine's folder in the one registry value.
wine reg add 'HKLM\Software\Vocanto\TTS' /v Path /t REG_SZ /d "$(winepath -w "$demo/engine")" /f >/dev/null 2>&1

# The four raw files as WAV files and one mix of the four voices, when the run made them.
convert_audio() {
  local raw=() pane
  for pane in 1 2 3 4; do
    [ -s "$demo/Memo$pane.raw" ] || continue
    sox -t raw -r 22050 -e signed -b 16 -c 1 "$demo/Memo$pane.raw" "$demo/Memo$pane.wav"
    raw+=("$demo/Memo$pane.wav")
  done
  if [ ${#raw[@]} -eq 0 ]; then
    say "no audio: Start was not pressed"
    return 0
  fi
  if [ ${#raw[@]} -gt 1 ]; then
    sox -m "${raw[@]}" "$demo/mix.wav"
  else
    cp "${raw[0]}" "$demo/mix.wav"
  fi
  say "the four voices: $demo/Memo1.wav ... Memo4.wav; all four at once: $demo/mix.wav"
  say "listen with: play $demo/mix.wav   (or: aplay $demo/mix.wav)"
}

cd "$demo"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  say "starting Orvane on $DISPLAY; press Start to hear the voices, close the window when done"
  wine "$ORVANE_BUILD/bin/Orvane.exe"
  convert_audio
  exit 0
fi

driver="$ORVANE_BUILD/tests/DemoRun.exe"
if [ ! -f "$driver" ]; then
  echo "the demo's driver $driver was not built (GoogleTest's sources missing?)" >&2
  exit 1
fi

say "no display: running Orvane under Xvfb and pressing Start"
start_xvfb
# In a desktop window of Wine's own, so the window has its frame without a window manager; the
# desktop's plain background is cropped away. The driver starts Orvane in the same desktop.
wine explorer /desktop=Orvane,1280x1024 "$driver" "$(winepath -w "$ORVANE_BUILD/bin/Orvane.exe")" \
  "$(winepath -w "$demo")" >/dev/null 2>&1 &
desktop=$!

shot="$demo/orvane-window.png"
for i in $(seq 600); do
  [ -f "$demo/speaking.flag" ] && break
  kill -0 "$desktop" 2>/dev/null || break
  sleep 0.1
done
if [ -f "$demo/speaking.flag" ]; then
  [ -n "$long" ] && sleep 0.5 # well into the run
  import -display "$DISPLAY" -window root "$shot.full.png"
  convert "$shot.full.png" -trim +repage "$shot"
  rm -f "$shot.full.png"
fi
touch "$demo/shot.flag"

# The driver closes the window once the run is over; the desktop goes with its last program.
for i in $(seq 36000); do
  kill -0 "$desktop" 2>/dev/null || break
  grep -q "the program ended\|failed:" "$demo/demo-run.log" 2>/dev/null && break
  sleep 0.1
done
for i in $(seq 100); do
  kill -0 "$desktop" 2>/dev/null || break
  sleep 0.1
done
kill "$desktop" 2>/dev/null || true
wait "$desktop" 2>/dev/null || true
rm -f "$demo/speaking.flag" "$demo/shot.flag"

sed 's/^/    /' "$demo/demo-run.log" 2>/dev/null || true
if ! grep -q "the program ended with status 0" "$demo/demo-run.log" 2>/dev/null; then
  echo "the demo run did not end well (see above)" >&2
  exit 1
fi
[ -f "$shot" ] && say "screenshot of the window while the voices speak: $shot"
convert_audio

#!/usr/bin/env bash
# Builds Orvane and runs it as a user would after installing it: the engine's
# folder written to the registry, four Dutch sample texts in a working folder.
# On a display it shows the window there; with none it runs under Xvfb and
# saves a screenshot of the window.
source "$(dirname "$0")/common.sh"

ensure_packages
ensure_prefix
build_windows

demo="$ORVANE_BUILD/demo"
mkdir -p "$demo/engine"
cp "$ORVANE_ROOT"/demo/Memo?.txt "$demo/"

if [ -f "$ORVANE_BUILD/bin/VOCANTO.DLL" ]; then
  cp "$ORVANE_BUILD/bin/VOCANTO.DLL" "$demo/engine/"
else
  say "the speech engine VOCANTO.DLL is not built yet: the demo runs on the project's"
  say "test engine, whose voices speak a short tone per word instead of Dutch"
  cp "$ORVANE_BUILD/tests/engines/full/VOCANTO.DLL" "$demo/engine/"
fi
# As an installer would: the engine's folder in the one registry value.
wine reg add 'HKLM\Software\Vocanto\TTS' /v Path /t REG_SZ /d "$(winepath -w "$demo/engine")" /f >/dev/null 2>&1

cd "$demo"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  say "starting Orvane on $DISPLAY; the raw audio lands in $demo"
  wine "$ORVANE_BUILD/bin/Orvane.exe"
  exit 0
fi

say "no display: running Orvane under Xvfb"
start_xvfb
# In a desktop window of Wine's own, so the window has its frame without a
# window manager; the desktop's plain background is cropped away.
wine explorer /desktop=Orvane,1280x1024 "$ORVANE_BUILD/bin/Orvane.exe" >/dev/null 2>&1 &
desktop=$!
shot="$demo/orvane-window.png"
for i in $(seq 300); do
  sleep 0.2
  import -display "$DISPLAY" -window root "$shot.full.png" 2>/dev/null || continue
  width=$(convert "$shot.full.png" -trim -format '%w' info: 2>/dev/null || echo 0)
  if [ "${width:-0}" -gt 400 ] && [ "${width:-0}" -lt 1000 ]; then
    sleep 1 # let the panes finish painting
    import -display "$DISPLAY" -window root "$shot.full.png"
    convert "$shot.full.png" -trim +repage "$shot"
    break
  fi
done
rm -f "$shot.full.png"
# End what this script started: the program (the desktop's child), then the desktop.
pkill -P "$desktop" 2>/dev/null || true
kill "$desktop" 2>/dev/null || true
wait "$desktop" 2>/dev/null || true
if [ -f "$shot" ]; then
  say "screenshot of the window: $shot"
else
  echo "the window did not appear within a minute" >&2
  exit 1
fi

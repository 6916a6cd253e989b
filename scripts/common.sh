#!/usr/bin/env bash
# Shared set-up for the build, demo and test commands: installs what is missing,
# prepares the project's own Wine prefix, and starts an Xvfb display when asked.
set -euo pipefail

ORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ORVANE_BUILD=${ORVANE_BUILD:-$ORVANE_ROOT/build}
export WINEPREFIX=${ORVANE_WINEPREFIX:-$ORVANE_BUILD/wineprefix}
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
# The 64-bit engine's prefix, beside the 32-bit one (a prefix holds one kind), and Debian's
# 64-bit loader.
ORVANE_WINEPREFIX64=${ORVANE_WINEPREFIX64:-$WINEPREFIX-x64}
ORVANE_WINE64=${ORVANE_WINE64:-/usr/lib/wine/wine64}

# Points Wine at the 64-bit prefix from now on (in a subshell, to go back).
use_prefix64() {
  export WINEPREFIX=$ORVANE_WINEPREFIX64 WINEARCH=win64
}

say() { printf '==> %s\n' "$*"; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
install_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    say "installing: ${missing[*]}"
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# Debian packages the build and the tests need; installed only when missing.
# pulseaudio hooks its plugin into every ALSA program's configuration, so 32-bit Wine's
# ALSA needs the i386 plugins too, or no sound device opens at all.
ensure_packages() {
  local want=(cmake make python3 mingw-w64 g++ googletest wine wine32:i386 wine64 xvfb imagemagick fonts-wine x11-utils sox clang libclang-rt-14-dev
    speech-dispatcher pulseaudio pulseaudio-utils libpulse-dev pkg-config python3-speechd
    libasound2-plugins:i386)
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    say "adding the i386 architecture (needed by 32-bit Wine)"
    as_root dpkg --add-architecture i386
    as_root apt-get update -qq
  fi
  install_missing_packages "${want[@]}"
}

# A quiet 32-bit prefix of our own, with Wine's fonts (so "MS Sans Serif" is the
# raster face with text height 13). With --virtual-desktop its windows live in
# a 1280x1024 desktop of Wine's own: under Xvfb, with no window manager, that
# spares a wait of seconds whenever a window goes away.
ensure_prefix() {
  local marker="$WINEPREFIX/.orvane-ready"
  [ "${1:-}" = --virtual-desktop ] && marker="$marker-desktop"
  [ -f "$marker" ] && return 0
  say "preparing the Wine prefix in $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  if [ "${1:-}" = --virtual-desktop ]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
    wineserver -w
  fi
  touch "$marker"
}

# The same for the 64-bit prefix.
ensure_prefix64() {
  (use_prefix64 && ensure_prefix "$@")
}

# Starts an Xvfb display of our own and exports DISPLAY; it is stopped on exit.
# Xvfb picks a free display number itself and writes it to the given descriptor.
ORVANE_XVFB_PID=
start_xvfb() {
  local numberFile
  numberFile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
  ORVANE_XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$numberFile" ] && break
    sleep 0.1
  done
  if [ ! -s "$numberFile" ]; then
    echo "Xvfb did not start" >&2
    rm -f "$numberFile"
    return 1
  fi
  export DISPLAY=":$(head -n1 "$numberFile")"
  rm -f "$numberFile"
  trap stop_xvfb EXIT
}

stop_xvfb() {
  # Wine's server leaves by itself a few seconds after its last program.
  timeout 20 wineserver -w 2>/dev/null || true
  [ -d "$ORVANE_WINEPREFIX64" ] && (use_prefix64 && timeout 20 wineserver -w 2>/dev/null) || true
  if [ -n "$ORVANE_XVFB_PID" ]; then
    kill "$ORVANE_XVFB_PID" 2>/dev/null || true
    wait "$ORVANE_XVFB_PID" 2>/dev/null || true
  fi
}

# Cross build of the Windows programs (and their tests) into $ORVANE_BUILD, or
# of the named targets only; the programs land in $ORVANE_BUILD/bin.
build_windows() {
  cmake -S "$ORVANE_ROOT" -B "$ORVANE_BUILD" \
    -DCMAKE_TOOLCHAIN_FILE="$ORVANE_ROOT/cmake/i686-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$ORVANE_BUILD" -j"$(nproc)" ${1:+--target "$@"}
}

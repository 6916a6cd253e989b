#!/usr/bin/env bash
# Makes our voices a speech-dispatcher output module for the current user: builds sd_vocanto
# natively, installs it in ~/.local/share/vocanto/ and registers it in the user's
# speech-dispatcher config ($XDG_CONFIG_HOME/speech-dispatcher, made from the system's when
# the user has none; such a config also leaves the naming of punctuation to the modules, so
# that ours says the Dutch names). Run again, it changes nothing; with --remove it undoes
# exactly that.
# Root is needed only to install missing Debian packages.
#
#   scripts/speechd-setup.sh            # then: spd-say -o vocanto "Goedemorgen"
#   scripts/speechd-setup.sh --remove
#
# SD_VOCANTO=path/to/sd_vocanto installs that build instead of building one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

remove=false
case "${1:-}" in
"") ;;
--remove) remove=true ;;
*)
  echo "usage: $0 [--remove]" >&2
  exit 2
  ;;
esac

config=${XDG_CONFIG_HOME:-$HOME/.config}/speech-dispatcher
data=${XDG_DATA_HOME:-$HOME/.local/share}/vocanto
system_conf=/etc/speech-dispatcher/speechd.conf
conf=$config/speechd.conf
module_conf=$config/modules/vocanto.conf
made_marker=$data/made-speechd.conf # we made the user's speechd.conf: --remove may delete it
begin_line='# Vocanto: our Dutch voices (scripts/speechd-setup.sh; --remove takes this out)'
end_line='# end of Vocanto'

# The user's speechd.conf without our block.
without_block() {
  awk -v b="$begin_line" -v e="$end_line" '$0 == b {skip = 1} !skip {print} $0 == e {skip = 0}' "$conf"
}

# Tells a running server to read its config again (it starts modules on demand).
reload_server() {
  local pidfile=${XDG_RUNTIME_DIR:-/nonexistent}/speech-dispatcher/pid/speech-dispatcher.pid pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -HUP "$pid" 2>/dev/null || true
  fi
}

if $remove; then
  if [ -f "$conf" ]; then
    without_block >"$conf.vocanto-new"
    if [ -f "$made_marker" ] && cmp -s "$conf.vocanto-new" "$system_conf"; then
      rm -f "$conf" "$conf.vocanto-new"
    else
      mv "$conf.vocanto-new" "$conf"
    fi
  fi
  rm -f "$module_conf" "$made_marker" "$data/sd_vocanto"
  rmdir "$config/modules" "$config" "$data" 2>/dev/null || true
  reload_server
  say "sd_vocanto is no longer registered"
  exit 0
fi

case "$data" in
*'"'*)
  echo "speechd-setup.sh: a \" in $data cannot be written into speech-dispatcher's config" >&2
  exit 1
  ;;
esac

install_missing_packages speech-dispatcher cmake g++ pkg-config libpulse-dev

module=${SD_VOCANTO:-}
if [ -z "$module" ]; then
  build=$ORVANE_BUILD/speechd
  cmake -S "$ORVANE_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVANE_SANITIZE=OFF >/dev/null
  cmake --build "$build" --target sd_vocanto -j"$(nproc)" >/dev/null
  module=$build/vocanto/speechd/sd_vocanto
fi
mkdir -p "$data" "$config/modules"
install -m 755 "$module" "$data/sd_vocanto.new"
mv "$data/sd_vocanto.new" "$data/sd_vocanto"

made_here=false
if [ ! -f "$conf" ]; then
  cp "$system_conf" "$conf"
  touch "$made_marker"
  made_here=true
fi
if ! grep -qxF "$begin_line" "$conf"; then
  # Once a config names a module the server no longer finds the others by itself: a config
  # that named none gets the installed system modules named beside ours.
  system_modules=()
  if ! grep -q '^[[:space:]]*AddModule' "$conf"; then
    for binary in /usr/lib/speech-dispatcher-modules/sd_*; do
      name=${binary##*/sd_}
      if [ -f "/etc/speech-dispatcher/modules/$name.conf" ]; then
        system_modules+=("AddModule \"$name\" \"sd_$name\" \"$name.conf\"")
      fi
    done
  fi
  {
    echo "$begin_line"
    echo "AddModule \"vocanto\" \"$data/sd_vocanto\" \"vocanto.conf\""
    for line in "${system_modules[@]}"; do
      echo "$line"
    done
    if $made_here; then
      # The server's own punctuation words (Debian's Dutch list says "comma", "at") give way
      # to ours; it still names emoji and the like. A user's own config keeps its choice.
      echo 'SymbolsPreproc "none"'
    fi
    echo "$end_line"
  } >>"$conf"
fi
if [ ! -f "$module_conf" ]; then
  cat >"$module_conf" <<'CONF'
# sd_vocanto, our Dutch voices (Femke, Sanne, Daan, Joost). The module takes its voice, rate,
# pitch, volume and reading modes from speech-dispatcher's settings; nothing to set here.
CONF
fi
reload_server
say "sd_vocanto is registered: spd-say -o vocanto \"Goedemorgen\""

#!/usr/bin/env bash
# The engine's benchmarks, each printing its figures:
#   speed      seconds of audio per CPU second, ours against espeak-ng -v nl, rounds interleaved;
#              ours also as the i686 Windows build under Wine
#   profile    where our time goes: front end, prosody, synthesis
#   intonation f0 change over the last stressed vowel of statement/question pairs (Praat)
#   prosody    accents, pitch range, boundary tones, pauses, final lengthening and rate of two
#              paragraphs, our four voices beside espeak-ng (Praat; bench/engine/prosody.py)
#   memory     peak memory and time to the first block, a 1 MB text against a 1 KB text
# Pictures go to build/bench-engine/ (the pitch contours are copied to docs/).
# Usage: bench/engine/run.sh [speed|profile|intonation|prosody|memory]...   (default: all)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$root/build/bench-engine
rounds=${ROUNDS:-5}
text=$here/text-nl.txt
mkdir -p "$out"

say() { printf '\n== %s\n' "$*"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cpu_seconds() { awk '{ printf "%.3f", $1 + $2 }' "$1"; }   # user + system from time -f "%U %S"
audio_seconds() { soxi -D "$1"; }

# In a subshell: the shared set-up's other functions would clash with this script's own.
ensure_tools() { (source "$root/scripts/common.sh" && install_missing_packages espeak-ng praat sox); }

# The native command (Release, built by scripts/vocanto when its sources changed).
tool=$root/build/tool/vocanto/tool/vocanto
build_native() { "$root/scripts/vocanto" --help >/dev/null; }

# The i686 command, built in a folder of its own so that it does not disturb other builds.
winbuild=$root/build/bench-win
winexe=$winbuild/bin/vocanto.exe
build_windows() {
  cmake -S "$root" -B "$winbuild" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/i686-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release >"$out/win-configure.log" 2>&1
  cmake --build "$winbuild" --target vocanto -j2 >"$out/win-build.log" 2>&1
}

speed() {
  # The text four times over: runs of about a second of CPU, well above the timer's 10 ms.
  local repeat=${SPEED_REPEAT:-4} r
  local text=$out/speed-text.txt
  : >"$text"
  for r in $(seq "$repeat"); do cat "$here/text-nl.txt" >>"$text"; done
  say "speed: seconds of audio per CPU second, text-nl.txt $repeat times ($(wc -w <"$text") words), $rounds rounds"
  printf '%-6s %10s %10s %10s %10s %8s\n' round ours-audio ours-cpu espeak-audio espeak-cpu ratio
  local ratios=()
  for r in $(seq "$rounds"); do
    /usr/bin/time -f "%U %S" -o "$out/ours.time" "$tool" -f "$text" -w "$out/ours.wav"
    /usr/bin/time -f "%U %S" -o "$out/espeak.time" espeak-ng -v nl -f "$text" -w "$out/espeak.wav"
    local oa oc ea ec ratio
    oa=$(audio_seconds "$out/ours.wav")
    oc=$(cpu_seconds "$out/ours.time")
    ea=$(audio_seconds "$out/espeak.wav")
    ec=$(cpu_seconds "$out/espeak.time")
    ratio=$(awk -v oa="$oa" -v oc="$oc" -v ea="$ea" -v ec="$ec" \
      'BEGIN { if (oc < 0.01) oc = 0.01; if (ec < 0.01) ec = 0.01; printf "%.2f", (oa / oc) / (ea / ec) }')
    printf '%-6s %10.1f %10.2f %10.1f %10.2f %7sx\n' "$r" "$oa" "$oc" "$ea" "$ec" "$ratio"
    ratios+=("$ratio")
  done
  local m
  m=$(printf '%s\n' "${ratios[@]}" | median)
  echo "median: ours makes ${m}x as much audio per CPU second as espeak-ng (target >= 1.0x, aim 2x)"
  echo "last round, ours: $(awk -v a="$oa" -v c="$oc" 'BEGIN { printf "%.0f", a / (c < 0.01 ? 0.01 : c) }') s of audio per CPU second; espeak-ng: $(awk -v a="$ea" -v c="$ec" 'BEGIN { printf "%.0f", a / (c < 0.01 ? 0.01 : c) }')"

  say "speed under Wine: the i686 build (build/bench-win/bin/vocanto.exe)"
  if ! command -v wine >/dev/null || ! build_windows; then
    echo "skipped: no Wine or the Windows build failed (see $out/win-build.log)"
    return 0
  fi
  (
    export ORVANE_WINEPREFIX=$root/build/wineprefix-bench
    source "$root/scripts/common.sh"
    ensure_prefix
    cd "$out"
    wine "$winexe" --help >/dev/null 2>&1 # starts the server
    local r walls=() cpus=() factors=()
    for r in $(seq 3); do
      /usr/bin/time -f "%e %U %S" -o wine.time wine "$winexe" -f speed-text.txt -w wine.wav
      local audio
      audio=$(audio_seconds wine.wav)
      walls+=("$(awk -v a="$audio" '{ printf "%.0f", a / $1 }' wine.time)")
      cpus+=("$(awk -v a="$audio" '{ c = $2 + $3; printf "%.0f", a / (c < 0.01 ? 0.01 : c) }' wine.time)")
      factors+=("$(wine "$winexe" --profile -f speed-text.txt 2>&1 | awk -F': ' '/audio per second of work/ { print $2 }' | tr -d '\r')")
    done
    echo "seconds of audio per CPU second of the Wine process: $(printf '%s\n' "${cpus[@]}" | median) (median of 3)"
    echo "per wall second, Wine's start included:             $(printf '%s\n' "${walls[@]}" | median)"
    echo "per second inside the engine (--profile):            $(printf '%s\n' "${factors[@]}" | median)"
    wineserver -w
  )
}

profile() {
  say "profile: where the time goes (native, $(wc -w <"$text") words)"
  "$tool" --profile -f "$text"
}

# The f0 change in semitones over the last stressed vowel of TEXT spoken by VOICE.
last_stress_change() {
  local voice=$1 text=$2 wav="$out/tone.wav" span
  "$tool" -v "$voice" -w "$wav" "$text"
  span=$("$tool" -v "$voice" --timing "$text" | awk -F'\t' '$4 == "'"'"'" && $5 == "V" { s = $1; e = $2 } END { print s, e }')
  praat --run "$here/intonation.praat" "$wav" $span
}

intonation() {
  say "intonation: f0 change (semitones) over the last stressed vowel, Praat To Pitch"
  local pairs=("Je komt morgen" "Hij woont in Amsterdam" "Het regent vandaag"
    "Ze heeft de trein gemist" "Jullie gaan naar huis" "De winkel is open")
  local voices=(Femke Daan)
  printf '%-28s %-6s %10s %10s\n' sentence voice statement question
  local s v rises=0 falls=0 total=0
  for s in "${pairs[@]}"; do
    for v in "${voices[@]}"; do
      local st=("$(last_stress_change "$v" "$s.")" "$(last_stress_change "$v" "$s?")")
      printf '%-28s %-6s %+10s %+10s\n' "$s" "$v" "${st[0]}" "${st[1]}"
      total=$((total + 1))
      awk -v x="${st[0]}" 'BEGIN { exit !(x + 0 < 0) }' && falls=$((falls + 1))
      awk -v x="${st[1]}" 'BEGIN { exit !(x + 0 >= 3) }' && rises=$((rises + 1))
    done
  done
  echo "statements falling: $falls of $total; questions rising >= 3 semitones: $rises of $total"

  # Questions that open with a question word fall, as statements do.
  local wh=("Waar woon je?" "Hoe laat begint de film?" "Wanneer komt de trein?") whFalls=0 whTotal=0
  printf '%-28s %-6s %10s\n' "question word" voice change
  for s in "${wh[@]}"; do
    for v in "${voices[@]}"; do
      local change
      change=$(last_stress_change "$v" "$s")
      printf '%-28s %-6s %+10s\n' "$s" "$v" "$change"
      whTotal=$((whTotal + 1))
      awk -v x="$change" 'BEGIN { exit !(x + 0 < 0) }' && whFalls=$((whFalls + 1))
    done
  done
  echo "questions with a question word falling: $whFalls of $whTotal"

  "$tool" -v Femke -w "$out/statement.wav" "Je komt morgen."
  "$tool" -v Femke -w "$out/question.wav" "Je komt morgen?"
  praat --run "$here/contours.praat" "$out/statement.wav" "$out/question.wav" \
    "Je komt morgen. (Femke)" "Je komt morgen? (Femke)" 400 "$out/intonation.png"
  mkdir -p "$root/docs"
  cp "$out/intonation.png" "$root/docs/vocanto-intonation.png"
  echo "picture: $out/intonation.png (copied to docs/vocanto-intonation.png)"
}

# The pitch floor and ceiling of a voice for Praat: men 50-250 Hz, women 100-500 Hz.
pitch_span() { case $1 in Daan | Joost | espeak-ng) echo 50 250 ;; *) echo 100 500 ;; esac; }

prosody() {
  say "prosody: the measures checked on a synthetic signal of known movements and pauses"
  python3 "$here/prosody.py" check "$out" || { echo "the measures are wrong: no figures" && return 1; }
  local paragraph voice args
  local -A about=([tune]="tuned on" [check]="held out while tuning; looked at to mend the measures"
    [fresh]="written after the tuning")
  for paragraph in tune check fresh; do
    say "prosody: paragraph-$paragraph.txt (${about[$paragraph]})"
    local text=$here/paragraph-$paragraph.txt
    args=()
    for voice in Femke Sanne Daan Joost espeak-ng; do
      local wav=$out/prosody-$paragraph-$voice.wav timing=-
      if [ $voice = espeak-ng ]; then
        espeak-ng -v nl -f "$text" -w "$wav"
      else
        "$tool" -v $voice -f "$text" -w "$wav"
        timing=$out/prosody-$paragraph-$voice.timing
        "$tool" -v $voice -f "$text" --timing >"$timing"
      fi
      # shellcheck disable=SC2046
      praat --run "$here/frames.praat" "$wav" $(pitch_span $voice) "$out/prosody-$paragraph-$voice.tsv"
      args+=("$voice" "$text" "$wav" "$out/prosody-$paragraph-$voice.tsv" "$timing")
    done
    python3 "$here/prosody.py" table "${args[@]}"
  done

  # The same two sentences as the picture of the engine before this prosody (committed as
  # docs/vocanto-prosody-before.png).
  "$tool" -v Femke -w "$out/list.wav" "Hij heeft appels, peren, pruimen en bananen."
  "$tool" -v Femke -w "$out/ask.wav" "Komt u ook naar de markt?"
  praat --run "$here/contours.praat" "$out/list.wav" "$out/ask.wav" \
    "Hij heeft appels, peren, pruimen en bananen. (Femke)" "Komt u ook naar de markt? (Femke)" \
    400 "$out/prosody.png"
  cp "$out/prosody.png" "$root/docs/vocanto-prosody.png"
  echo "picture: $out/prosody.png (copied to docs/vocanto-prosody.png)"
}

memory() {
  say "memory: peak RSS and first block, 1 MB text against 1 KB"
  local big=$out/text-1mb.txt small=$out/text-1kb.txt
  : >"$big"
  while [ "$(stat -c %s "$big")" -lt 1048576 ]; do cat "$text" >>"$big"; done
  head -c 1024 "$text" | sed '$ s/ [^ ]*$//' >"$small"
  local name file rss=()
  for name in small big; do
    file=$small
    [ $name = big ] && file=$big
    /usr/bin/time -f "%M" -o "$out/$name.rss" "$tool" -f "$file" ${MEMORY_LIMIT:+--limit "$MEMORY_LIMIT"} --stdout >/dev/null
    rss+=("$(cat "$out/$name.rss")")
  done
  echo "peak RSS: 1 KB text ${rss[0]} KB, 1 MB text ${rss[1]} KB: $(((rss[1] - rss[0]))) KB more (target <= 4096 KB)"
  local firsts=()
  for name in small big; do
    file=$small
    [ $name = big ] && file=$big
    local times=() r
    for r in $(seq "$rounds"); do
      times+=("$("$tool" --first-block-time -f "$file" 2>&1 | awk '{ print $3 }')")
    done
    firsts+=("$(printf '%s\n' "${times[@]}" | median)")
  done
  echo "first block: 1 KB text ${firsts[0]} ms, 1 MB text ${firsts[1]} ms (median of $rounds; target within 2x)"
}

ensure_tools
build_native
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(speed profile intonation prosody memory)
for part in "${parts[@]}"; do
  case $part in
  speed | profile | intonation | prosody | memory) "$part" ;;
  *)
    echo "unknown part: $part" >&2
    exit 2
    ;;
  esac
done

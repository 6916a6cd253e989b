#!/usr/bin/env bash
# The voice benchmark: the twelve Dutch monophthongs of every voice measured by LPC against the
# published means, each voice's median f0 and spectral centroid over a text; then every voice
# and espeak-ng against natural speech (long-term spectrum, high band, voice quality, fricatives,
# stops, rhythm), after checking each of those measurements on synthetic signals; a spectrogram
# of a sentence per voice (copied to docs/), and the engine's speed per voice. Prints the
# figures; writes the audio and the pictures to build/bench-voice/. Not a test: it exits 1 when
# a target is missed.
#   bench/voice/run.sh [FORMANT_TABLE.tsv]
# The table is dutch-vowel-formants.tsv, given as the argument or found in $ORVANE_SHARED_DATA.
# Speaks through the whole engine (scripts/vocanto, built on first use).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/common.sh"

table=${1:-${ORVANE_SHARED_DATA:+$ORVANE_SHARED_DATA/dutch-vowel-formants.tsv}}
if [ -z "$table" ] || [ ! -f "$table" ]; then
  echo "usage: $0 FORMANT_TABLE.tsv (or set ORVANE_SHARED_DATA to its folder)" >&2
  exit 2
fi

install_missing_packages praat sox python3 python3-numpy espeak-ng cmake g++
# Debian's own Python, which has Debian's numpy (a python3 of another install may come first).
python=/usr/bin/python3
[ -x "$python" ] || python=python3

out=$ORVANE_BUILD/bench-voice
mkdir -p "$out/words" "$out/sentences"
engine=$root/scripts/vocanto
"$engine" --voices >/dev/null

sentence="De zon schijnt vandaag over het hele land."
text="Het is vandaag mooi weer in Nederland. De zon schijnt en de mensen fietsen naar het strand. \
Zij drinken koffie op een terras, en de kinderen zwemmen in de zee. Is het morgen ook zo warm?"

words=$out/words.txt
list=$out/measure-list.txt
: >"$list"
say "speaking through the engine (scripts/vocanto)"
: >"$words"
while IFS=$'\t' read -r voice sex _; do
  for word in paat pat peet pet piet pit poot pot poet puut peut put; do
    wav=$out/words/${voice}_$word.wav
    "$engine" -v "$voice" -w "$wav" "$word"
    middle=$("$engine" -v "$voice" --timing "$word" | awk -F'\t' '$5 == "V" { printf "%.4f", ($1 + $2) / 2; exit }')
    echo "$voice $sex $word $wav $middle" >>"$words"
  done
  "$engine" -v "$voice" -w "$out/sentences/$voice-sentence.wav" "$sentence"
  "$engine" -v "$voice" -w "$out/sentences/$voice-text.wav" "$text"
done < <("$engine" --voices)

# Praat's formant ceiling: 5000 Hz for men, 5500 Hz for women.
awk '{ printf "formants\t%s\t%s\t%s\n", $4, $5, ($2 == "f" ? 5500 : 5000) }' "$words" >>"$list"
mkdir -p "$root/docs"
for voice in $(awk '{ print $1 }' "$words" | uniq); do
  printf 'voice\t%s\n' "$out/sentences/$voice-text.wav" >>"$list"
  sox "$out/sentences/$voice-sentence.wav" -n spectrogram -x 1200 -y 513 -z 90 \
    -t "$voice: $sentence" -o "$out/$voice-spectrogram.png"
  cp "$out/$voice-spectrogram.png" "$root/docs/voice-${voice,,}-spectrogram.png"
done
praat --run "$here/measure.praat" "$list" >"$out/measurements.txt"

status=0
echo
"$python" "$here/report.py" "$table" "$words" "$out/measurements.txt" || status=1

# Against natural speech: tuned on the engine benchmark's text, judged on the demo's four texts.
echo
"$python" "$here/checks.py" "$out/checks" || exit 1
cat "$root"/demo/Memo*.txt >"$out/check-text.txt"
"$python" "$here/natural.py" "$out/natural" "$engine" "$root/bench/engine/text-nl.txt" \
  "$out/check-text.txt" || status=1

# A long text, so that starting the process weighs little; CPU time (user + system).
long=$out/speed-text.txt
for _ in $(seq 16); do echo "$text"; done >"$long"
echo
echo "The whole engine on $(wc -w <"$long") words (scripts/vocanto --profile), espeak-ng for scale:"
for voice in $("$engine" --voices | cut -f1); do
  printf '  %-9s ' "$voice"
  "$engine" -v "$voice" --profile -f "$long" -w "$out/profile.wav" 2>&1 |
    awk '/audio per second of work/ { printf "%6.0f x real time\n", $NF }'
done
if command -v espeak-ng >/dev/null; then
  TIMEFORMAT='%U %S'
  cpu=$({ time espeak-ng -v nl -f "$long" -w "$out/espeak.wav" 2>/dev/null; } 2>&1)
  seconds=$(soxi -D "$out/espeak.wav")
  echo "$cpu" | awk -v a="$seconds" '{ printf "  espeak-ng %6.0f x real time (whole process)\n", a / ($1 + $2) }'
fi
echo
echo "Audio and spectrograms: $out (the spectrograms copied to docs/)"
exit $status

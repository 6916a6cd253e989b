#!/usr/bin/env bash
# The command's behaviour seen from outside: its outputs, files and exit codes.
# Usage: ToolTest.sh PATH_TO_VOCANTO, or for the Windows build: ToolTest.sh scripts/wine-run vocanto.exe
set -u -o pipefail
tool=("$@")
windows=false
case "${*: -1}" in *.exe) windows=true ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# expect_exit CODE DESCRIPTION COMMAND...: the command's exit code and a message on stderr.
expect_exit() {
  local want=$1 what=$2
  shift 2
  "$@" >"$work/stdout" 2>"$work/stderr"
  local got=$?
  [ "$got" -eq "$want" ] || fail "$what: exit $got, expected $want"
  if [ "$want" -ne 0 ] && ! grep -q '^vocanto: ' "$work/stderr"; then
    fail "$what: no message on stderr"
  fi
}

u32() { od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }
u16() { od -An -t u2 -j "$2" -N 2 "$1" | tr -d ' '; }

# A 16-bit mono 22050 Hz WAV whose data chunk fills the file, lasting between $2 and $3 s.
check_wav() {
  local file=$1 min=$2 max=$3 size
  size=$(stat -c %s "$file")
  [ "$(head -c 4 "$file")" = RIFF ] && [ "$(dd if="$file" bs=1 skip=8 count=4 2>/dev/null)" = WAVE ] ||
    { fail "$file: not RIFF/WAVE"; return; }
  [ "$(u16 "$file" 20)" = 1 ] && [ "$(u16 "$file" 22)" = 1 ] && [ "$(u32 "$file" 24)" = 22050 ] &&
    [ "$(u16 "$file" 34)" = 16 ] || fail "$file: not 16-bit mono PCM at 22050 Hz"
  [ "$(u32 "$file" 40)" -eq $((size - 44)) ] || fail "$file: data size $(u32 "$file" 40), file $size"
  [ "$(u32 "$file" 4)" -eq $((size - 8)) ] || fail "$file: RIFF size"
  local ms=$(((size - 44) * 1000 / 2 / 22050))
  [ "$ms" -ge "$min" ] && [ "$ms" -le "$max" ] || fail "$file: $ms ms, expected $min..$max"
}

# --voices: name, sex, median pitch.
# Windows lines end in CR LF: compared without the CR.
"${tool[@]}" --voices | tr -d '\r' >"$work/voices" || fail "--voices: exit $?"
[ "$(wc -l <"$work/voices")" -ge 4 ] || fail "--voices: fewer than four voices"
grep -qvP '^[^\t]+\t[mf]\t[0-9]+$' "$work/voices" && fail "--voices: bad line: $(grep -vP '^[^\t]+\t[mf]\t[0-9]+$' "$work/voices" | head -1)"

# Every voice speaks a short sentence to a WAV of plausible length (7 words: 1.5 to 4.5 s).
while IFS=$'\t' read -r name _ _; do
  "${tool[@]}" -v "$name" -w "$work/$name.wav" "Dit is een korte zin om te meten." || fail "$name: exit $?"
  check_wav "$work/$name.wav" 1500 4500
done <"$work/voices"
first=$(head -1 "$work/voices" | cut -f1)

# Raw output and WAV on standard output hold the same samples as the WAV file.
"${tool[@]}" -v "$first" --raw "$work/same.raw" "Dit is een korte zin om te meten."
tail -c +45 "$work/$first.wav" | cmp -s - "$work/same.raw" || fail "--raw differs from the WAV's samples"
"${tool[@]}" -v "$first" --stdout "Dit is een korte zin om te meten." | tail -c +45 | cmp -s - "$work/same.raw" ||
  fail "--stdout differs from the WAV's samples"
"${tool[@]}" -v "$first" "Dit is een korte zin om te meten." >"$work/default.wav" || fail "WAV to a redirected stdout: exit $?"
cmp -s "$work/default.wav" "$work/$first.wav" || fail "WAV to a redirected stdout differs from -w"

# Text from a file, from stdin, as UTF-8 or Windows-1252: the same speech.
printf 'Een caf\xe9 in Z\xfcrich.' >"$work/cp1252.txt"
printf 'Een caf\xc3\xa9 in Z\xc3\xbcrich.' >"$work/utf8.txt"
"${tool[@]}" -f "$work/cp1252.txt" --raw "$work/cp1252.raw"
"${tool[@]}" -f "$work/utf8.txt" --raw "$work/utf8.raw"
"${tool[@]}" --raw "$work/stdin.raw" <"$work/utf8.txt"
[ -s "$work/cp1252.raw" ] || fail "-f: no audio"
cmp -s "$work/cp1252.raw" "$work/utf8.raw" || fail "UTF-8 and Windows-1252 texts speak differently"
cmp -s "$work/cp1252.raw" "$work/stdin.raw" || fail "standard input speaks differently from -f"

# The rate: 350 words a minute is about half as long as 175.
"${tool[@]}" -s 350 --raw "$work/fast.raw" -f "$work/cp1252.txt"
slow=$(stat -c %s "$work/cp1252.raw") fast=$(stat -c %s "$work/fast.raw")
[ $((fast * 100 / slow)) -ge 40 ] && [ $((fast * 100 / slow)) -le 60 ] || fail "-s 350: $fast bytes against $slow at 175"

# Errors: bad usage and unreadable input exit 2, an unwritable output 1 with nothing left.
expect_exit 2 "unknown voice" "${tool[@]}" -v Nobody -w "$work/x.wav" hallo
expect_exit 2 "unknown option" "${tool[@]}" --loud hallo
expect_exit 2 "missing value" "${tool[@]}" -w
expect_exit 2 "rate too low" "${tool[@]}" -s 79 --stdout hallo
expect_exit 2 "rate not a number" "${tool[@]}" -s fast --stdout hallo
expect_exit 2 "unreadable text file" "${tool[@]}" -f "$work/missing.txt" -w "$work/x.wav"
[ -e "$work/x.wav" ] && fail "a usage error left $work/x.wav"
expect_exit 1 "output in a missing folder" "${tool[@]}" -w "$work/no/such/dir/x.wav" hallo
mkdir "$work/taken.wav"
expect_exit 1 "output is a folder" "${tool[@]}" -w "$work/taken.wav" hallo
[ -d "$work/taken.wav" ] || fail "the folder in the way was replaced"
ls "$work" | grep -q part && fail "a temporary file was left: $(ls "$work" | grep part)"
"${tool[@]}" --stdout hallo >/dev/full 2>"$work/stderr"
[ $? -eq 1 ] && grep -q '^vocanto: ' "$work/stderr" || fail "a full standard output: not exit 1 with a message"
# With no output given and a terminal for standard output there is nowhere to put the audio.
if ! $windows && command -v script >/dev/null; then
  script -qec "'${tool[*]}' hallo" /dev/null >"$work/terminal" 2>&1
  code=$?
  [ $code -eq 2 ] && grep -q 'no output given' "$work/terminal" || fail "no output on a terminal: exit $code"
fi
expect_exit 0 "help" "${tool[@]}" --help
grep -q -- '--voices' "$work/stdout" || fail "--help does not list --voices"

# --notation: every phoneme but the pause; --phonemes: a line out for each line in.
"${tool[@]}" --notation >"$work/notation" || fail "--notation: exit $?"
[ "$(wc -l <"$work/notation")" -ge 40 ] || fail "--notation: $(wc -l <"$work/notation") lines"
awk -F'\t' 'NF != 2 || $1 == "" || $2 == "" { bad = 1 } END { exit bad }' "$work/notation" ||
  fail "--notation: a line that is not symbol TAB IPA"
printf 'kat\nhuis\r\nDe zon schijnt.\n' | "${tool[@]}" --phonemes >"$work/phonemes" || fail "--phonemes: exit $?"
[ "$(cut -f1 "$work/phonemes" | tr '\n' '|')" = "kat|huis|De zon schijnt.|" ] || fail "--phonemes: items $(cut -f1 "$work/phonemes" | tr '\n' '|')"
[ "$(awk -F'\t' '$2 != "" { n++ } END { print n }' "$work/phonemes")" = 3 ] || fail "--phonemes: empty transcription"
[ "$(awk -F'\t' 'NR == 3 { print split($2, w, " ") }' "$work/phonemes")" = 3 ] || fail "--phonemes: three words, three transcriptions"

# UTF-8 input: a letter Windows-1252 lacks is read as its nearest Latin letter, not dropped.
printf 'L\xc3\xb3dz\n\xc5\x81\xc3\xb3d\xc5\xba\n' | "${tool[@]}" --phonemes >"$work/utf8" || fail "UTF-8 --phonemes: exit $?"
[ "$(sed -n 2p "$work/utf8" | cut -f2)" = "$(sed -n 1p "$work/utf8" | cut -f2)" ] ||
  fail "UTF-8: Łódź not read as Lódz: $(tr '\t\n' ' |' <"$work/utf8")"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "all checks passed"

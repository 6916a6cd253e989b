#!/usr/bin/env bash
# Runs the front end over real Dutch text that Debian ships and reports what it met:
#   bench/text/realtext.sh [--sample N]
# Two texts are gathered from the installed packages (never kept in the repository): the
# Dutch man pages and the Debian FAQ (the text the reading was worked out on), and the Dutch
# translations of the programs' message catalogues (kept apart, to check the figures on text
# not looked at while working). For each it prints the kinds of tokens met, how a sample of
# each was read, what was spelled letter by letter though it is no acronym, and the speed;
# with --sample N also N tokens that are no plain word, picked by their text, to judge by hand.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/common.sh"

install_missing_packages manpages-nl debian-faq-nl gettext groff-base man-db cmake g++

out="$ORVANE_BUILD/bench-realtext"
mkdir -p "$out"

say "gathering the Dutch man pages and the Debian FAQ"
{
  for page in /usr/share/man/nl/man*/*; do
    # No hyphenation, so the words of the page stay whole.
    zcat -f "$page" | groff -k -mandoc -Tutf8 -rHY=0 -P-cbou 2>/dev/null || true
  done
  zcat /usr/share/doc/debian/FAQ/debian-faq.nl.txt.gz
} >"$out/manpages-faq.txt"

say "gathering the Dutch message catalogues"
for catalogue in /usr/share/locale/nl/LC_MESSAGES/*.mo; do
  msgunfmt "$catalogue" 2>/dev/null || true
done | python3 -c '
import re, sys
# The translated strings of a PO file, one paragraph each.
text = sys.stdin.read()
for entry in re.findall(r"^msgstr(?:\[\d+\])? ((?:\".*\"\n?)+)", text, re.M):
    parts = re.findall(r"\"(.*)\"", entry)
    s = "".join(parts)
    s = s.replace("\\n", "\n").replace("\\t", " ").replace("\\\"", "\"").replace("\\\\", "\\")
    if s.strip() and not s.startswith("Project-Id-Version"):  # not the header
        print(s.strip() + "\n")
' >"$out/catalogues.txt"

cmake -S "$here" -B "$ORVANE_BUILD/bench-text" >/dev/null
cmake --build "$ORVANE_BUILD/bench-text" -j2 --target realtext >/dev/null
exec "$ORVANE_BUILD/bench-text/realtext" --details "$out" "$@" "$out/manpages-faq.txt" "$out/catalogues.txt"

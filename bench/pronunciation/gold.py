#!/usr/bin/env python3
"""Scores our front end against hand-made gold lists: words right (phonemes and primary stress
equal to one accepted form), stress right, and the wrong words by kind of error; then its
closeness to espeak-ng on the same words, as a check.

    bench/pronunciation/gold.py --tool scripts/vocanto --out build/bench-pronunciation gold.tsv ...

The conventions of the lists, and the variants accepted without being written out, are in
README.md ("Gold lists"). Standard library only.
"""

import argparse
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402  the espeak-ng comparison, reused as the closeness check

TARGET_WORDS = 90.0
TARGET_STRESS = 95.0

VOWELS = {"I", "E", "A", "O", "Y", "@", "i", "y", "u", "a:", "e:", "2:", "o:", "Ei", "9y", "Au",
          "E:", "9:", "O:"}
LONG_SHORT = {frozenset(p) for p in [("A", "a:"), ("E", "e:"), ("O", "o:"), ("I", "i"), ("Y", "y"),
                                     ("Y", "2:"), ("E", "E:"), ("O", "O:"), ("Y", "9:")]}
VOICED = {"p": "b", "t": "d", "k": "g", "f": "v", "s": "z", "S": "Z", "x": "G"}
VOICELESS = {v: k for k, v in VOICED.items()}
OBSTRUENTS = set(VOICED) | set(VOICELESS)


class Form:
    """Phoneme symbols and the vowel index of the primary stress."""

    def __init__(self, phonemes, stress):
        self.phonemes = phonemes
        vowels = sum(p in VOWELS for p in phonemes)
        self.stress = stress if stress is not None else (0 if vowels == 1 else None)


def parse(notation, symbols):
    phonemes, stress, i = [], None, 0
    while i < len(notation):
        c = notation[i]
        if c in ".,":
            i += 1
            continue
        if c == "'":
            if stress is None:
                stress = sum(p in VOWELS for p in phonemes)
            i += 1
            continue
        symbol = next((s for s in symbols if notation.startswith(s, i)), None)
        if symbol is None:
            raise ValueError(f"unknown symbol at {notation[i:]!r} in {notation!r}")
        phonemes.append(symbol)
        i += len(symbol)
    return Form(phonemes, stress)


# What may follow the n of -@n that belongs to an ending of the word: the present participle
# (-end, -ende, -enden, -ender, -enders, -ends) and the -s of a plural or genitive (tekens,
# levens). There the n stays; the n of a member's linking -en- before the next member may go.
ENDINGS_AFTER_N = [["t"], ["d", "@"], ["d", "@", "n"], ["d", "@", "r"], ["d", "@", "r", "s"],
                   ["t", "s"], ["s"], ["s", "t"], ["s", "t", "@"]]
S_ONSET = {"t", "p", "k", "l", "m", "n", "w", "x"}


def linking_n(rest):
    """Whether the n of an @n before `rest` (the phonemes after it) may be a linking -en-'s:
    before the next member; not before an ending of the word, nor before an s
    that no consonant of an onset follows (levens|duur: the -s- links, after the n)."""
    if rest in ENDINGS_AFTER_N:
        return False
    if rest[0] == "s":
        return len(rest) > 1 and rest[1] in S_ONSET
    return True


def canonical(phonemes, word):
    """Merges the variants every list accepts without writing them: -@ for -@n (finally in a
    word spelled with -en, and before a consonant of the next member: the linking -en- of a
    compound), nasal place before a stop, voicing of an obstruent before b or d, one
    consonant for two identical ones (or a voiceless one and its voiced partner), a glide in a
    hiatus."""
    p = list(phonemes)
    if word.endswith(("en", "ën")) and p[-2:] == ["@", "n"]:
        p.pop()
    p = [VOICELESS.get(ph, ph) if nxt in ("b", "d") else ph for ph, nxt in zip(p, p[1:] + [None])]
    out = []
    for k, ph in enumerate(p):
        nxt = p[k + 1] if k + 1 < len(p) else None
        prev = out[-1] if out else None
        if ph in ("m", "N") and nxt in ("p", "b", "m", "k", "g", "G", "x") and nxt != ph:
            ph = "n"  # (m before m is one m, merged below: kam|machine)
        if ph == "n" and prev == "@" and nxt is not None and linking_n(p[k + 1:]):
            continue
        if ph in ("j", "w") and prev in VOWELS and prev != "@" and nxt in VOWELS:
            continue
        if ph not in VOWELS and nxt is not None and nxt in (ph, VOICED.get(ph)):
            continue
        out.append(ph)
    return out


def kinds_of(edits):
    kinds = set()
    for ref, hyp in edits:
        if ref is None or hyp is None:
            kinds.add("phoneme missing" if hyp is None else "phoneme added")
        elif ref in VOWELS and hyp in VOWELS:
            if "@" in (ref, hyp):
                kinds.add("schwa / full vowel")
            elif frozenset((ref, hyp)) in LONG_SHORT:
                kinds.add("vowel length")
            else:
                kinds.add("vowel quality")
        elif VOICED.get(ref) == hyp or VOICELESS.get(ref) == hyp:
            kinds.add("voicing")
        else:
            kinds.add("other consonant" if ref not in VOWELS and hyp not in VOWELS
                      else "vowel / consonant")
    return kinds


def read_gold(path, symbols):
    entries = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            word, *forms = line.rstrip("\n").split("\t")
            entries.append((word, forms, [parse(form, symbols) for form in forms]))
    return entries


def verdict(word, forms, hyp):
    """Whether hyp (a Form) is right, its stress is right, and the kinds of error if it is not."""
    hyp_canon = canonical(hyp.phonemes, word)
    stress_ok = any(f.stress == hyp.stress for f in forms)
    phonemes_ok = any(canonical(f.phonemes, word) == hyp_canon for f in forms)
    ok = any(canonical(f.phonemes, word) == hyp_canon and f.stress == hyp.stress for f in forms)
    word_kinds = set()
    if not ok:
        if not stress_ok:
            word_kinds.add("stress")
        if not phonemes_ok:
            best = min((compare.align(canonical(f.phonemes, word), hyp_canon)
                        for f in forms), key=lambda a: a[0])
            word_kinds |= kinds_of(best[1])
        elif stress_ok:
            word_kinds.add("stress")  # the phonemes of one form with the stress of another
    return ok, stress_ok, word_kinds


def percent(count, entries):
    return 100.0 * count / max(len(entries), 1)


def score(name, entries, tool, symbols, out_dir):
    words = [w for w, _, _ in entries]
    ours, _ = compare.run_ours(tool, words)
    right = stress_right = 0
    kinds = collections.Counter()
    examples = collections.defaultdict(list)
    rows = []
    for (word, written, forms), notation in zip(entries, ours):
        ok, stress_ok, word_kinds = verdict(word, forms, parse(notation, symbols))
        right += ok
        stress_right += stress_ok
        for kind in word_kinds:
            kinds[kind] += 1
            if len(examples[kind]) < 6:
                examples[kind].append(word)
        rows.append((word, notation, " | ".join(written), "right" if ok else "wrong",
                     ", ".join(sorted(word_kinds))))

    with open(os.path.join(out_dir, f"gold-{name}.tsv"), "w", encoding="utf-8") as f:
        f.write("word\tours\tgold\tverdict\tkinds of error\n")
        for row in rows:
            f.write("\t".join(row) + "\n")

    words_pct, stress_pct = percent(right, entries), percent(stress_right, entries)
    print(f"\n== gold list {name}: {len(entries)} words")
    print(f"  words right   {words_pct:6.2f} %   target >= {TARGET_WORDS:.0f} %   "
          f"{'ok' if words_pct >= TARGET_WORDS else 'MISSED'}   ({right} words)")
    print(f"  stress right  {stress_pct:6.2f} %   target >= {TARGET_STRESS:.0f} %   "
          f"{'ok' if stress_pct >= TARGET_STRESS else 'MISSED'}   ({stress_right} words)")
    print(f"  wrong words by kind of error (a word may show several kinds):")
    for kind, count in kinds.most_common():
        print(f"    {count:4d}  {kind:<20} e.g. {', '.join(examples[kind])}")
    print(f"  every word: {os.path.join(out_dir, 'gold-' + name + '.tsv')}")


def score_espeak(name, entries, table):
    """espeak-ng scored on the same list, its IPA read into our symbols as the closeness check
    reads it: how often the reference of the closeness figure is itself right."""
    by_ipa = {ipa: symbol for symbol, ipa in table.items()}
    espeak = compare.run_espeak([w for w, _, _ in entries])
    right = stress_right = foreign = 0
    for (word, _, forms), ipa in zip(entries, espeak):
        if compare.read_as_foreign(ipa):
            foreign += 1  # read as another language: counted wrong
            continue
        ref = compare.parse_espeak(ipa)
        compare.lowered_ee_before_r(word, ref)
        hyp = Form([by_ipa.get(p, "?" + p) for p in ref.phonemes], ref.stress)
        ok, stress_ok, _ = verdict(word, forms, hyp)
        right += ok
        stress_right += stress_ok
    print(f"  espeak-ng on gold list {name}: words right {percent(right, entries):.2f} %, "
          f"stress right {percent(stress_right, entries):.2f} % (no targets; {foreign} read as "
          f"another language, counted wrong)")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", required=True, help="our command (scripts/vocanto)")
    parser.add_argument("--out", required=True, help="folder for the per-word tables")
    parser.add_argument("--no-espeak", action="store_true", help="skip the closeness check")
    parser.add_argument("gold", nargs="+", help="gold lists (gold.tsv, gold-2.tsv)")
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    table = compare.read_notation(args.tool)
    symbols = sorted(table, key=len, reverse=True)
    for path in args.gold:
        name = os.path.splitext(os.path.basename(path))[0]
        entries = read_gold(path, symbols)
        score(name, entries, args.tool, symbols, args.out)
        if not args.no_espeak:
            compare.evaluate(f"espeak-closeness-{name}", [w for w, _, _ in entries], args.tool,
                             compare.OurNotation(table), args.out)
            score_espeak(name, entries, table)


if __name__ == "__main__":
    main()

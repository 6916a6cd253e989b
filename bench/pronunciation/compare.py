#!/usr/bin/env python3
"""Compares our front end's transcriptions with espeak-ng's (-v nl --ipa) on two word sets.

Both sides are brought to one inventory, our phonemes written in their IPA (as printed by
`scripts/vocanto --notation`), and compared phoneme by phoneme. Prints the figures beside the
targets and writes every word's two transcriptions to the output folder for closer study.
Standard library only.
"""

import argparse
import collections
import os
import random
import re
import resource
import subprocess
import sys
import time

TARGET_PER = 5.0
TARGET_IDENTICAL = 85.0
TARGET_STRESS = 90.0

# espeak-ng's IPA, longest match first, to our phonemes' IPA. One symbol may give several
# phonemes (a list) or none (dropped marks). Anything not listed stays as it is and so counts
# as a difference against whatever we say.
ESPEAK_TO_OURS = {
    # vowels: length counts, except where our inventory has no short/long pair
    "aː": ["aː"], "eː": ["eː"], "oː": ["oː"], "øː": ["øː"],
    "ɪː": ["eː"],  # /eː/ before r (espeak writes the lowered allophone: "meer")
    "iː": ["i"], "uː": ["u"], "yː": ["y"],  # tense i u y are one phoneme each in Dutch
    "ɛː": ["ɛː"], "œː": ["œː"], "ɔː": ["ɔː"],  # loanword vowels; ɔː before r see below
    "ɑ": ["ɑ"], "ɛ": ["ɛ"], "ɪ": ["ɪ"], "ɔ": ["ɔ"], "ə": ["ə"],
    "ʏ": ["ʏ"], "ɵ": ["ʏ"],  # espeak writes the short u of "put" as ɵ
    "i": ["i"], "u": ["u"], "y": ["y"],
    # diphthongs
    "ɛɪ": ["ɛi"], "ɛi": ["ɛi"], "œy": ["œy"], "ʌʊ": ["ʌu"], "ʌu": ["ʌu"],
    "eʊ": ["eː", "ʋ"], "iʊ": ["i", "ʋ"], "yʊ": ["y", "ʋ"],  # eeuw, ieuw, uw
    # consonants
    "p": ["p"], "b": ["b"], "t": ["t"], "d": ["d"], "k": ["k"], "ɡ": ["ɡ"], "g": ["ɡ"],
    "f": ["f"], "v": ["v"], "s": ["s"], "z": ["z"], "ʃ": ["ʃ"], "ʒ": ["ʒ"],
    "x": ["x"], "ɣ": ["ɣ"], "h": ["ɦ"], "ɦ": ["ɦ"],
    "m": ["m"], "n": ["n"], "ŋ": ["ŋ"], "ɲ": ["n", "j"], "l": ["l"],
    "r": ["r"], "ɾ": ["r"], "ʀ": ["r"], "ʁ": ["r"], "ɾr": ["r"],  # one r, however rolled
    "ʋ": ["ʋ"], "w": ["ʋ"], "j": ["j"], "ʲ": ["j"],  # -tje: tʲə is t j ə
    "ʔ": [],  # glottal onset of a vowel: no phoneme
    "\u0303": [],  # nasal vowels of French loans (ɑ̃): counted as their oral vowel
}
ESPEAK_KEYS = sorted(ESPEAK_TO_OURS, key=len, reverse=True)

MAPPING_NOTES = [
    "espeak-ng IPA -> our phonemes (written in our IPA; `scripts/vocanto --notation`):",
    "  vowel length counts: a/aː, e/eː, o/oː, ø/øː stay distinct (a bare 'a' matches nothing of ours)",
    "  ɪː -> eː and ɔː before r -> oː: espeak's allophones of /eː/ and /oː/ before r (meer, door)",
    "  ɪ before r -> eː where the word is spelled with as many 'eer' and no other 'ir' (arceer):",
    "    espeak's short form of the same /eː/ before r; a spelled i before r (kirren) keeps its ɪ",
    "  ɔː not before r -> ɔː (zone), ɛː -> ɛː, œː -> œː: our loanword vowels",
    "  iː uː yː -> i u y: length of the tense high vowels is not phonemic in Dutch",
    "  ɵ -> ʏ (short u); ɛɪ -> ɛi, œy -> œy, ʌʊ -> ʌu; eʊ iʊ yʊ -> eː ʋ, i ʋ, y ʋ",
    "  ʋ, w -> ʋ;  r ɾ ʀ ʁ and ɾr -> r;  h -> ɦ;  g ɡ -> ɡ;  ɣ and x stay distinct",
    "  ɲ -> n j;  tʲ -> t j (the -tje diminutive);  ʔ dropped; nasal ɑ̃ ɛ̃ ɔ̃ as ɑ ɛ ɔ",
    "  stress marks ˈ ˌ are read for the stress figure only; syllable dots and word spaces ignored",
    "  final -en: where the word is spelled with final 'en' or 'ën', espeak says ən and we say ə,",
    "    the n is not counted (standard Dutch drops it; we do so on purpose)",
    "  words espeak-ng reads in another language (marked '(en)' etc.) are left out and counted",
]

# For a diagnostic figure only: the voiceless partner of each voiced obstruent, so that words
# that differ in nothing but voicing assimilation (zakdoek, uitzending) can be counted apart.
DEVOICED = {"b": "p", "d": "t", "ɡ": "k", "v": "f", "z": "s", "ʒ": "ʃ", "ɣ": "x"}

VOWELS = {"ɪ", "ɛ", "ɑ", "ɔ", "ʏ", "ə", "i", "y", "u", "aː", "eː", "øː", "oː", "ɛi", "œy", "ʌu",
          "ɛː", "œː", "ɔː", "a", "e", "o", "ø", "œ"}


class Transcription:
    """Phonemes in the common inventory and the vowel index of the primary stress (or None)."""

    def __init__(self, phonemes, stress):
        self.phonemes = phonemes
        self.stress = stress

    def stress_syllable(self):
        if self.stress is not None:
            return self.stress
        return 0 if sum(p in VOWELS for p in self.phonemes) == 1 else None


def read_transcription(text, stress_mark, ignored, keys, phonemes_of, unknown):
    """Reads text longest key first: phonemes_of(key, i) gives a key's phonemes at index i,
    unknown(c) what an unknown character counts as; the stress mark sets the stressed vowel,
    the ignored characters (other marks, syllable dots, spaces) are skipped."""
    phonemes, stress, i = [], None, 0
    while i < len(text):
        c = text[i]
        if c == stress_mark:
            if stress is None:
                stress = sum(p in VOWELS for p in phonemes)
            i += 1
            continue
        if c in ignored:
            i += 1
            continue
        for key in keys:
            if text.startswith(key, i):
                phonemes.extend(phonemes_of(key, i))
                i += len(key)
                break
        else:
            phonemes.append(unknown(c))
            i += 1
    return Transcription(phonemes, stress)


def lowered_ee_before_r(word, ref):
    """espeak-ng's ɪ before r where the spelling has ee there (arceer ɑrsˈɪr) is its short form
    of /eː/ before r, the same phoneme as its ɪː; where the word spells an i before r (kirren)
    the ɪ is /ɪ/. Returns whether any ɪ was read as eː."""
    at = [k for k in range(len(ref.phonemes) - 1)
          if ref.phonemes[k] == "ɪ" and ref.phonemes[k + 1] == "r"]
    if not at or len(at) > word.count("eer") or re.search(r"(?<![eai])ir", word):
        return False
    for k in at:
        ref.phonemes[k] = "eː"
    return True


def read_as_foreign(ipa):
    """Whether espeak-ng read the word in another language: it marks that (en) ... (nl)."""
    return re.search(r"\([a-z]{2,3}\)", ipa) is not None


def parse_espeak(ipa):
    def phonemes_of(key, i):
        if key == "ɔː" and ipa[i + 2:i + 3] in ("r", "ɾ", "ʀ", "ʁ"):
            return ["oː"]
        return ESPEAK_TO_OURS[key]

    # an unknown symbol is kept, so it counts
    return read_transcription(ipa, "ˈ", "ˌ. -_|ˑ", ESPEAK_KEYS, phonemes_of, lambda c: c)


class OurNotation:
    """Reads our notation with the symbol table the tool prints (symbol -> IPA)."""

    def __init__(self, table):
        self.ipa = table
        self.symbols = sorted(table, key=len, reverse=True)

    def parse(self, notation):
        return read_transcription(notation, "'", ",. _", self.symbols,
                                  lambda symbol, i: [self.ipa[symbol]], lambda c: "?" + c)


def align(ref, hyp):
    """Levenshtein distance and the edits of one cheapest alignment: (ref, hyp) pairs, None for
    an insertion's ref or a deletion's hyp."""
    n, m = len(ref), len(hyp)
    d = [[0] * (m + 1) for _ in range(n + 1)]
    for i in range(n + 1):
        d[i][0] = i
    for j in range(m + 1):
        d[0][j] = j
    for i in range(1, n + 1):
        for j in range(1, m + 1):
            d[i][j] = min(d[i - 1][j - 1] + (ref[i - 1] != hyp[j - 1]), d[i - 1][j] + 1,
                          d[i][j - 1] + 1)
    edits, i, j = [], n, m
    while i > 0 or j > 0:
        if i > 0 and j > 0 and d[i][j] == d[i - 1][j - 1] + (ref[i - 1] != hyp[j - 1]):
            if ref[i - 1] != hyp[j - 1]:
                edits.append((ref[i - 1], hyp[j - 1]))
            i, j = i - 1, j - 1
        elif i > 0 and d[i][j] == d[i - 1][j] + 1:
            edits.append((ref[i - 1], None))
            i -= 1
        else:
            edits.append((None, hyp[j - 1]))
            j -= 1
    return d[n][m], edits


def run_espeak(words):
    """espeak-ng's IPA for each word, one line each; words are checked one by one where a batch
    does not give one line per word."""
    def call(batch):
        out = subprocess.run(["espeak-ng", "-v", "nl", "-q", "--ipa"], input="\n".join(batch) + "\n",
                             capture_output=True, text=True, encoding="utf-8", check=True).stdout
        return [line.strip() for line in out.splitlines() if line.strip()]

    result = []
    for start in range(0, len(words), 500):
        batch = words[start:start + 500]
        lines = call(batch)
        if len(lines) != len(batch):
            lines = [" ".join(call([w])) for w in batch]
        result.extend(lines)
    return result


def run_ours(tool, words, repeat=1):
    """Our transcriptions (one line per word) and the CPU seconds the tool took."""
    data = ("\n".join(words) + "\n").encode("cp1252") * repeat
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    out = subprocess.run([tool, "--phonemes"], input=data, capture_output=True, check=True).stdout
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    lines = out.decode("cp1252").splitlines()
    if len(lines) != len(words) * repeat:
        sys.exit(f"our tool gave {len(lines)} lines for {len(words) * repeat} words")
    transcriptions = []
    for word, line in zip(words, lines[:len(words)]):
        item, _, transcription = line.partition("\t")
        if item != word:
            sys.exit(f"our tool's line {line!r} does not answer {word!r}")
        transcriptions.append(transcription)
    return transcriptions, cpu


def evaluate(name, words, tool, notation, out_dir):
    espeak = run_espeak(words)
    ours, _ = run_ours(tool, words)
    repeat = max(1, 100000 // len(words))
    _, cpu = run_ours(tool, words, repeat)
    speed = len(words) * repeat / cpu if cpu > 0 else float("inf")

    ref_total = errors = identical = same_stress = compared = 0
    identical_but_voicing = simple_words = simple_same_stress = 0
    foreign = en_dropped = ee_lowered = 0
    confusions = collections.Counter()
    examples = collections.defaultdict(list)
    rows = []
    for word, ref_ipa, our_notation in zip(words, espeak, ours):
        if read_as_foreign(ref_ipa):
            foreign += 1
            rows.append((word, ref_ipa, our_notation, "foreign", ""))
            continue
        ref = parse_espeak(ref_ipa)
        hyp = notation.parse(our_notation)
        ee_lowered += lowered_ee_before_r(word, ref)
        if (word.endswith(("en", "ën")) and ref.phonemes[-2:] == ["ə", "n"]
                and hyp.phonemes[-1:] == ["ə"]):
            ref.phonemes.pop()
            en_dropped += 1
        distance, edits = align(ref.phonemes, hyp.phonemes)
        compared += 1
        ref_total += len(ref.phonemes)
        errors += distance
        identical += distance == 0
        identical_but_voicing += ([DEVOICED.get(p, p) for p in ref.phonemes]
                                  == [DEVOICED.get(p, p) for p in hyp.phonemes])
        stress_ok = ref.stress_syllable() is not None and ref.stress_syllable() == hyp.stress_syllable()
        same_stress += stress_ok
        if "ˌ" not in ref_ipa:  # espeak-ng saw no compound: its stress is most reliable here
            simple_words += 1
            simple_same_stress += stress_ok
        for r, h in edits:
            confusions[(r, h)] += 1
            if len(examples[(r, h)]) < 3 and word not in examples[(r, h)]:
                examples[(r, h)].append(word)
        rows.append((word, ref_ipa, our_notation, str(distance), "" if stress_ok else "stress"))

    with open(os.path.join(out_dir, f"{name}.tsv"), "w", encoding="utf-8") as f:
        f.write("word\tespeak-ng\tours\tphoneme errors\tstress\n")
        for row in rows:
            f.write("\t".join(row) + "\n")

    per = 100.0 * errors / max(ref_total, 1)
    ident = 100.0 * identical / max(compared, 1)
    stress = 100.0 * same_stress / max(compared, 1)

    def verdict(ok):
        return "ok" if ok else "MISSED"

    print(f"\n== {name}: {len(words)} words, {compared} compared "
          f"({foreign} read as another language by espeak-ng, left out; "
          f"final -en n not counted in {en_dropped}; ɪ before spelled eer read as eː in {ee_lowered})")
    print(f"  phoneme error rate      {per:6.2f} %   target <= {TARGET_PER:.0f} %   "
          f"{verdict(per <= TARGET_PER)}   ({errors} edits / {ref_total} reference phonemes)")
    print(f"  identical phonemes      {ident:6.2f} %   target >= {TARGET_IDENTICAL:.0f} %  "
          f"{verdict(ident >= TARGET_IDENTICAL)}")
    print(f"  same primary stress     {stress:6.2f} %   target >= {TARGET_STRESS:.0f} %  "
          f"{verdict(stress >= TARGET_STRESS)}")
    print(f"    diagnostics, no targets: identical apart from voicing "
          f"{100.0 * identical_but_voicing / max(compared, 1):.2f} %;")
    print(f"    same stress in the {simple_words} words espeak-ng gives no secondary stress "
          f"{100.0 * simple_same_stress / max(simple_words, 1):.2f} %")
    print(f"  our front end           {speed:,.0f} words per second "
          f"({len(words) * repeat} words in {cpu:.2f} s CPU, tool start included)")
    print("  most frequent confusions (espeak-ng -> ours; - is nothing):")
    for (r, h), count in confusions.most_common(15):
        kind = "substitution" if r and h else ("insertion" if h else "deletion")
        print(f"    {count:5d}  {r or '-':>3} -> {h or '-':<3}  {kind:<12}  "
              f"e.g. {', '.join(examples[(r, h)])}")
    print(f"  every word: {os.path.join(out_dir, name + '.tsv')}")


def read_notation(tool):
    """Our notation as the tool prints it: each symbol with its IPA."""
    table = {}
    for line in subprocess.run([tool, "--notation"], capture_output=True, check=True,
                               text=True).stdout.splitlines():
        symbol, _, ipa = line.partition("\t")
        if symbol:
            table[symbol] = ipa
    return table


def dictionary_words(path, count, seed):
    with open(path, encoding="utf-8") as f:
        words = sorted({w.strip() for w in f if re.fullmatch(r"[a-zà-ÿ]{2,14}", w.strip())})
    # ÷ (U+00F7) lies inside à-ÿ but is no letter
    words = [w for w in words if "÷" not in w]
    return random.Random(seed).sample(words, min(count, len(words)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", required=True, help="our command (scripts/vocanto)")
    parser.add_argument("--dictionary", default="/usr/share/dict/dutch")
    parser.add_argument("--frequent", required=True, help="our list of frequent words")
    parser.add_argument("--seed", default="2026", help="a number, or 'fresh' for a new one")
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--out", required=True, help="folder for the per-word tables")
    parser.add_argument("--list", action="append", default=[],
                        help="a further word list (UTF-8, one a line) to report on its own")
    args = parser.parse_args()

    seed = random.SystemRandom().randrange(1 << 31) if args.seed == "fresh" else int(args.seed)
    os.makedirs(args.out, exist_ok=True)
    table = read_notation(args.tool)
    notation = OurNotation(table)

    print("Pronunciation of our front end against espeak-ng -v nl --ipa")
    print("\n".join(MAPPING_NOTES))
    print("  our symbols: " + "  ".join(f"{s}={i}" for s, i in table.items()))

    with open(args.frequent, encoding="utf-8") as f:
        frequent = [w.strip() for w in f if w.strip() and not w.startswith("#")]
    start = time.time()
    evaluate(f"dictionary-seed-{seed}", dictionary_words(args.dictionary, args.count, seed),
             args.tool, notation, args.out)
    evaluate("frequent-words", frequent, args.tool, notation, args.out)
    for path in args.list:
        with open(path, encoding="utf-8") as f:
            words = [w.strip() for w in f if w.strip() and not w.startswith("#")]
        evaluate(os.path.splitext(os.path.basename(path))[0], words, args.tool, notation, args.out)
    print(f"\n({time.time() - start:.0f} s; repeat with --seed {seed})")


if __name__ == "__main__":
    main()

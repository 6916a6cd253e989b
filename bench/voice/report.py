#!/usr/bin/env python3
"""Prints the voice benchmark's figures: the vowels' F1 and F2 against the published Dutch
means, and each voice's median f0 and spectral centroid. Arguments: the formant table (TSV),
the list of rendered words ("voice sex word file time" per line) and Praat's measurements."""
import sys


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        header = None
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if header is None:
                header = fields
                continue
            row = dict(zip(header, fields))
            table[row["word"]] = row
    return table


def main():
    table_path, words_path, measured_path = sys.argv[1:4]
    table = read_table(table_path)
    words = {}
    with open(words_path) as f:
        for line in f:
            voice, sex, word, path, _ = line.split()
            words[path] = (voice, sex, word)
    measured = {}
    voices = []
    with open(measured_path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "formants":
                measured[fields[1]] = (float(fields[2]), float(fields[3]))
            elif fields[0] == "voice":
                voices.append((fields[1], float(fields[2]), float(fields[3])))

    print("Vowels in p_t words: F1 and F2 by LPC (Praat, Burg) at the vowel's middle, against")
    print("  men:   Pols, Tromp & Plomp (1973), JASA 53, 1093-1101 (50 speakers)")
    print("  women: Van Nierop, Pols & Plomp (1973) (25 speakers)")
    print("  a vowel passes when both formants are within 10 %.")
    summary = {}
    order = []
    for path, (voice, sex, word) in words.items():
        if path not in measured:
            continue
        if voice not in summary:
            summary[voice] = [sex, 0, 0]
            order.append(voice)
            print(f"\n{voice} ({'woman' if sex == 'f' else 'man'})")
            print(f"  {'word':6} {'ipa':4} {'F1':>5} {'mean':>5} {'dev':>6}"
                  f" {'F2':>5} {'mean':>5} {'dev':>6}")
        row = table[word]
        key = "f_" if sex == "f" else "m_"
        m1, m2 = measured[path]
        t1, t2 = float(row[key + "F1"]), float(row[key + "F2"])
        d1, d2 = (m1 - t1) / t1 * 100, (m2 - t2) / t2 * 100
        ok = abs(d1) <= 10 and abs(d2) <= 10
        summary[voice][1] += ok
        summary[voice][2] += 1
        print(f"  {word:6} {row['ipa']:4} {m1:5.0f} {t1:5.0f} {d1:+5.1f}%"
              f" {m2:5.0f} {t2:5.0f} {d2:+5.1f}% {'ok' if ok else 'OUT'}")
    print("\nVowels within 10 % (target: men 12 of 12, women at least 10 of 12)")
    failed = False
    for voice in order:
        sex, good, total = summary[voice]
        need = total if sex == "m" else total - 2
        met = good >= need
        failed |= not met
        print(f"  {voice:6} {good:2} of {total}  {'met' if met else 'NOT MET'}")

    if voices:
        print("\nVoices over a sentence: median f0 (Praat To Pitch), spectral centroid")
        print("  (men 85-155 Hz, women 165-255 Hz; every pair >= 10 % apart in f0 or centroid)")
        for path, f0, centroid in voices:
            name = path.rsplit("/", 1)[-1].rsplit(".", 1)[0]
            print(f"  {name:14} f0 {f0:6.1f} Hz  centroid {centroid:6.0f} Hz")
        for i in range(len(voices)):
            for j in range(i + 1, len(voices)):
                a, b = voices[i], voices[j]
                df0 = abs(a[1] - b[1]) / min(a[1], b[1]) * 100
                dc = abs(a[2] - b[2]) / min(a[2], b[2]) * 100
                apart = df0 >= 10 or dc >= 10
                failed |= not apart
                na = a[0].rsplit("/", 1)[-1].rsplit(".", 1)[0]
                nb = b[0].rsplit("/", 1)[-1].rsplit(".", 1)[0]
                print(f"  {na} / {nb}: f0 {df0:5.1f} % apart, centroid {dc:5.1f} %"
                      f" apart  {'distinct' if apart else 'TOO ALIKE'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

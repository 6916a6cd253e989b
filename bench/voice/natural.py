#!/usr/bin/env python3
"""The voices against natural speech: the long-term spectrum of a read text, the high band of
voiced sound, voice quality on vowels, fricatives and stops at a word's start, and rhythm, for
every voice of ours and espeak-ng side by side. Prints the figures with their targets and exits
1 when one of ours misses a target.
  natural.py OUT_FOLDER ENGINE TUNING_TEXT CHECK_TEXT
ENGINE is scripts/vocanto. The tuning text is the one the synthesiser was tuned on; the check
text one it was not, and the targets are judged on it."""
import os
import subprocess
import sys

import numpy as np

import praat
import signals as sg

VOWEL_WORDS = ["paat", "pat", "peet", "pet", "piet", "pit", "poot", "pot", "poet", "puut", "peut",
               "put"]
LONG, SHORT = ["paat", "peet", "poot", "peut"], ["pat", "pet", "pot", "put"]
STOPS = {"p": ["paat", "pot", "piek"], "t": ["taak", "tot", "tien"], "k": ["kaas", "kot", "kiek"],
         "b": ["baat", "bot", "biet"], "d": ["daak", "dot", "dief"]}
FRICATIVES = {"s": ["sap", "sok", "suur"], "S": ["sjaal", "sjouw", "chef"],
              "f": ["fiets", "fok", "fuut"]}
VOT_TARGET = {"p": (5, 20), "t": (5, 20), "k": (15, 35)}
COG_TARGET = {"s": (5500, 7000), "S": (3800, 5000), "f": (4500, 6000)}
ESPEAK = "espeak-ng"


class Speaker:
    def __init__(self, name, sex, engine, folder):
        self.name, self.sex, self.engine = name, sex, engine
        self.folder = os.path.abspath(os.path.join(folder, name))
        os.makedirs(self.folder, exist_ok=True)
        self.floor, self.ceiling = (60, 300) if sex == "m" else (120, 500)

    def say(self, key, text=None, text_file=None):
        path = os.path.join(self.folder, key + ".wav")
        if self.name == ESPEAK:
            command = ["espeak-ng", "-v", "nl", "-w", path]
            command += ["-f", text_file] if text_file else [text]
        else:
            command = [self.engine, "-v", self.name, "-w", path]
            command += ["-f", text_file] if text_file else [text]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        return path


def syllables(engine, text_file):
    """Syllables of a text: the vowels and diphthongs our own engine plans for it."""
    # The words are echoed in the text's own encoding (Windows-1252 for Memo4); only the
    # phone classes are read, so any byte that is not UTF-8 may be replaced.
    out = subprocess.run([engine, "--timing", "-f", text_file], check=True, capture_output=True,
                         text=True, errors="replace").stdout
    return sum(1 for line in out.splitlines() if line.split("\t")[4] == "V")


def measure(speaker, tuning_text, check_text, syllable_counts):
    r = {}
    paths = {w: speaker.say(w, w) for w in VOWEL_WORDS}
    for words in list(STOPS.values()) + list(FRICATIVES.values()):
        for w in words:
            paths.setdefault(w, speaker.say(w, w))
    texts = {"tuning": speaker.say("tuning-text", text_file=tuning_text),
             "check": speaker.say("check-text", text_file=check_text)}
    longest = 1.0 / speaker.floor * 1.5

    words = sorted(paths)
    pulses = dict(zip(words, (praat.times(a[0]) for a in praat.run(
        [("pulses", paths[w], speaker.floor, speaker.ceiling) for w in words]))))
    voiced = praat.run([("voiced", texts[k], speaker.floor, speaker.ceiling) for k in texts])

    for k, answer in zip(texts, voiced):
        rate, x = sg.read_wav(texts[k])
        r[f"ltas_{k}"] = sg.ltas_against_standard(x, rate)
        r[f"drop_{k}"] = sg.voiced_band_drop(x, rate, praat.times(answer[0]))
        r[f"rate_{k}"] = syllable_counts[k] / sg.speech_without_pauses(x, rate)

    # Vowels: the voiced stretch of each p_t word.
    runs = {w: sg.longest_voiced_run(pulses[w], longest) for w in VOWEL_WORDS}
    ceiling = 5500 if speaker.sex == "f" else 5000
    formants = praat.run([("formants", paths[w], (runs[w][0] + runs[w][1]) / 2, ceiling)
                          for w in VOWEL_WORDS])
    a1h, a1a3, references, requests = [], [], [], []
    for w, f in zip(VOWEL_WORDS, formants):
        start, end = runs[w]
        mid = (start + end) / 2
        f1, f2, f3 = (float(v) for v in f)
        near = [p for p in pulses[w] if abs(p - mid) < 0.03]
        f0 = 1.0 / np.median(np.diff(near))
        rate, x = sg.read_wav(paths[w])
        a = sg.harmonic_amplitudes(x, rate, mid, f0, f1, f3)
        a1h.append(a["A1"] - a["H58"])
        a1a3.append(a["A1"] - a["A3"])
        # The steady middle 60 % of the vowel: its formants hold still there, as the perfect
        # vowel's do.
        steady = (mid - 0.3 * (end - start), mid + 0.3 * (end - start))
        requests.append(("quality", paths[w], *steady, speaker.floor, speaker.ceiling))
        reference = os.path.join(speaker.folder, w + "-perfect.wav")
        sg.write_wav(reference, rate, perfect_vowel(pulses[w], start, end, (f1, f2, f3), rate, x))
        requests.append(("quality", reference, *steady, speaker.floor, speaker.ceiling))
    quality = praat.run(requests)
    ours, perfect = quality[0::2], quality[1::2]
    r["rap"] = float(np.median([float(q[0]) for q in ours]))
    r["apq3"] = float(np.median([float(q[1]) for q in ours]))
    r["hnr"] = float(np.median([float(q[2]) for q in ours]))
    r["hnr_perfect"] = float(np.median([float(q[2]) for q in perfect]))
    r["a1_h58"] = (float(np.median(a1h)), min(a1h), max(a1h))
    r["a1_a3"] = (float(np.median(a1a3)), min(a1a3), max(a1a3))
    durations = {w: runs[w][1] - runs[w][0] for w in LONG + SHORT}
    r["long_short"] = np.mean([durations[w] for w in LONG]) / np.mean([durations[w] for w in SHORT])

    for stop, stop_words in STOPS.items():
        vots, leads = [], []
        for w in stop_words:
            rate, x = sg.read_wav(paths[w])
            burst = sg.burst_time(x, rate)
            if burst is None:  # no release found: the stop's figures are missing, and fail
                vots.append(np.nan)
                leads.append(np.nan)
                continue
            vot, lead = sg.stop_voicing(pulses[w], burst, longest)
            vots.append(vot * 1000 if vot is not None else np.nan)
            leads.append(lead * 1000)
        r[f"vot_{stop}"] = float(np.mean(vots))
        r[f"lead_{stop}"] = float(np.mean(leads))

    requests, levels = [], {}
    for fricative, fricative_words in FRICATIVES.items():
        for w in fricative_words:
            rate, x = sg.read_wav(paths[w])
            times, energy = sg.frame_energies(x, rate)
            onset = float(times[np.argmax(energy > energy.max() - 40)])
            vowel_start, vowel_end = sg.longest_voiced_run(pulses[w], longest)
            quarter = (vowel_start - onset) / 4
            requests.append(("cog", paths[w], onset + quarter, vowel_start - quarter))
            levels.setdefault(fricative, []).append(
                sg.segment_level(x, rate, vowel_start, vowel_end)
                - sg.segment_level(x, rate, onset, vowel_start))
    cogs = iter(praat.run(requests))
    for fricative, fricative_words in FRICATIVES.items():
        r[f"cog_{fricative}"] = float(np.mean([float(next(cogs)[0]) for _ in fricative_words]))
        r[f"below_{fricative}"] = float(np.mean(levels[fricative]))
    return r


def perfect_vowel(pulses, start, end, formants, rate, x):
    """The same vowel without jitter, shimmer or noise: pulses on a smooth pitch glide (a
    quadratic through the measured periods) exciting the measured formants, then given the
    vowel's own spectral envelope (a glide decorrelates strong high harmonics faster, so the
    reference must be as bright as the vowel)."""
    import checks
    run = [p for p in pulses if start <= p <= end]
    periods = np.diff(run)
    fit = np.polyfit(np.array(run[:-1]) - start, periods, 2 if len(periods) > 5 else 0)
    times, t = [], run[0]
    while t <= end:
        times.append(t)
        t += float(np.polyval(fit, t - start))
    f1, f2, f3 = formants
    y = checks.formant_waves(times, np.ones(len(times)), len(x) / rate,
                             ((f1, 80), (f2, 90), (f3, 150), (3500, 200), (4500, 250)))
    a, b = int(start * rate), int(end * rate)
    size = 2 * len(x)
    bins = max(3, int(round(400.0 / (rate / size))))  # 400 Hz: wider than any harmonic spacing

    def envelope(signal):
        p = np.abs(np.fft.rfft(signal[a:b] * np.hanning(b - a), size)) ** 2
        return np.convolve(p, np.ones(bins) / bins, "same") + 1e-20

    shaped = np.fft.irfft(np.fft.rfft(y, size) * np.sqrt(envelope(x) / envelope(y)), size)
    shaped = shaped[:len(x)]
    shaped[:max(0, a - int(0.01 * rate))] = 0
    return 0.3 * shaped / np.max(np.abs(shaped[a:b]))


def in_range(value, low, high):
    return low <= value <= high


def report(names, results):
    failed = []
    width = 10

    def row(label, values, targets=None):
        cells = "".join(f"{v:>{width}}" for v in values)
        print(f"  {label:34}{cells}")

    def judged(label, key_fn, fmt, ok_fn, target):
        values, marks = [], []
        for n in names:
            v = key_fn(results[n])
            ok = ok_fn(v)
            values.append((fmt.format(v)) + ("" if ok else "*"))
            if not ok and n != ESPEAK:
                failed.append(f"{n}: {label}")
        row(label, values)
        print(f"  {'':34}{'target ' + target}")

    print("\n" + f"  {'':34}" + "".join(f"{n:>{width}}" for n in names))
    print("Long-term spectrum against ANSI S3.5-1997 Table 3 (normal effort), 160 Hz-8 kHz")
    for k, label in (("tuning", "tuning text"), ("check", "check text")):
        judged(f"{label}: RMS deviation dB", lambda r: r[f"ltas_{k}"]["rms"], "{:.1f}",
               lambda v: v <= 3 or k == "tuning", "<= 3 (check text)")
        judged(f"{label}: worst band dB", lambda r: r[f"ltas_{k}"]["worst"], "{:+.1f}",
               lambda v: abs(v) <= 4 or k == "tuning", "within 4 (check text)")
        row(f"{label}: worst band Hz", [str(results[n][f"ltas_{k}"]["worst_band"]) for n in names])
    print("  per band on the check text, dB from the standard (mean offset removed):")
    for centre, _ in sg.ANSI_S35_NORMAL:
        row(f"    {centre} Hz",
            [f"{results[n]['ltas_check']['deviation'][centre]:+.1f}" for n in names])
    print("Voiced sound")
    judged("voiced frames: 4 to 6.3 kHz fall dB", lambda r: r["drop_check"], "{:.1f}",
           lambda v: v >= 6, ">= 6 (check text)")
    row("  the same on the tuning text", [f"{results[n]['drop_tuning']:.1f}" for n in names])
    judged("vowels: A1 - 5-8 kHz dB (median)", lambda r: r["a1_h58"][0], "{:.0f}",
           lambda v: v <= 65, "<= 65")
    row("  range over the 12 vowels",
        [f"{results[n]['a1_h58'][1]:.0f}-{results[n]['a1_h58'][2]:.0f}" for n in names])
    judged("vowels: A1 - A3 dB (median)", lambda r: r["a1_a3"][0], "{:.0f}",
           lambda v: 22 <= v <= 35, "22 to 35")
    row("  range over the 12 vowels",
        [f"{results[n]['a1_a3'][1]:.0f}-{results[n]['a1_a3'][2]:.0f}" for n in names])
    print("Voice quality on the 12 vowels (medians; Praat: rap, apq3, HNR cc)")
    judged("jitter rap %", lambda r: r["rap"], "{:.2f}", lambda v: v < 0.68, "< 0.68")
    judged("shimmer apq3 %", lambda r: r["apq3"], "{:.2f}", lambda v: v < 3, "< 3")
    judged("HNR dB", lambda r: r["hnr"], "{:.1f}", lambda v: True, "")
    judged("HNR of the perfect vowel dB", lambda r: r["hnr_perfect"], "{:.1f}", lambda v: True,
           "")
    judged("HNR short of perfect dB", lambda r: r["hnr_perfect"] - r["hnr"], "{:.1f}",
           lambda v: v <= 3, "<= 3")
    print("Fricatives at a word's start (mean of three words)")
    for f in FRICATIVES:
        low, high = COG_TARGET[f]
        judged(f"{f}: centre of gravity Hz", lambda r: r[f"cog_{f}"], "{:.0f}",
               lambda v: in_range(v, low, high), f"{low}-{high}")
    for f in FRICATIVES:
        sibilant = f in ("s", "S")
        judged(f"{f}: below the vowel dB", lambda r: r[f"below_{f}"], "{:.1f}",
               lambda v: in_range(v, 8, 14) or not sibilant, "8 to 14" if sibilant else "")
    print("Stops at a word's start (mean of three words)")
    for s in ("p", "t", "k"):
        low, high = VOT_TARGET[s]
        judged(f"{s}: voice onset time ms", lambda r: r[f"vot_{s}"], "{:.1f}",
               lambda v: in_range(v, low, high), f"{low}-{high}")
    for s in ("b", "d"):
        judged(f"{s}: prevoicing ms", lambda r: r[f"lead_{s}"], "{:.0f}", lambda v: v >= 40,
               ">= 40")
    print("Rhythm (figures only: durations and pauses are the prosody's)")
    row("articulation rate syll/s, check", [f"{results[n]['rate_check']:.2f}" for n in names])
    print(f"  {'':34}target 4.6-5.4")
    row("  the same on the tuning text", [f"{results[n]['rate_tuning']:.2f}" for n in names])
    row("long/short vowel ratio (p_t)", [f"{results[n]['long_short']:.2f}" for n in names])
    print(f"  {'':34}target 1.7-2.0")
    print("\n(* a target missed)")
    if failed:
        print("Missed by our voices:")
        for f in failed:
            print("  " + f)
    return failed


def main():
    folder, engine, tuning_text, check_text = sys.argv[1:5]
    voices = [line.split("\t")[:2] for line in subprocess.run(
        [engine, "--voices"], check=True, capture_output=True, text=True).stdout.splitlines()]
    speakers = [Speaker(name, sex, engine, folder) for name, sex in voices]
    speakers.append(Speaker(ESPEAK, "m", engine, folder))
    only = os.environ.get("VOICES")  # e.g. VOICES=Daan,Sanne while tuning
    if only:
        speakers = [s for s in speakers if s.name in only.split(",")]
    counts = {"tuning": syllables(engine, tuning_text), "check": syllables(engine, check_text)}
    results = {s.name: measure(s, tuning_text, check_text, counts) for s in speakers}
    failed = report([s.name for s in speakers], results)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

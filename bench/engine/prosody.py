#!/usr/bin/env python3
"""The prosody of a read paragraph, measured on its audio.

    prosody.py measure NAME TEXT WAV FRAMES [TIMING]   one row of figures
    prosody.py check DIR                               the measures on a synthetic signal

FRAMES is the output of frames.praat (time, f0, intensity every 10 ms, Praat's To Pitch).
Pauses are found on the samples themselves (5 ms windows 40 dB below the loudest), and are
matched in time order to the boundaries of the text (commas, sentence ends, paragraph ends).
What needs the words (accents per word, the final lengthening, the vowel ratio) needs TIMING,
our command's --timing; for another engine only the measures of the audio alone are given.
"""

import math
import re
import statistics
import sys
import wave
from array import array
from dataclasses import dataclass, field

FRAME = 0.01  # s, frames.praat's step
QUESTION_WORDS = {"wie", "wat", "waar", "wanneer", "waarom", "hoe", "welk", "welke", "hoeveel"}
# Closed-class words of Dutch: articles, pronouns, prepositions, conjunctions, auxiliaries and
# the copula, and the weak adverbs er, niet. Every other word counts as a content word.
FUNCTION_WORDS = set(
    """de het een en of maar want dat die dit deze als dan om te ten ter tot
    aan bij door in met na naar op over uit van voor sinds tegenover naast zonder tussen
    ik je jij u hij zij ze we wij jullie hen hun hem haar mij me mijn zijn ons onze uw zich
    is ben bent was waren zijn heb hebt heeft had hadden wordt worden werd kan kon zal zou
    moet wil er niet""".split()
)
# The items of the lists in the benchmark's paragraphs.
LIST_ITEMS = set(
    "appels peren pruimen bananen kippen geiten konijnen ezel wekkers koekoeksklokken horloges klok".split()
)
# Words of the benchmark's paragraphs that must be read as compounds, with their first member.
COMPOUNDS = {
    "fietsenstalling": "fietsen",
    "stadhuis": "stad",
    "marktmeester": "markt",
    "bloemenkraam": "bloemen",
    "moestuin": "moes",
    "bushalte": "bus",
    "ijsbaan": "ijs",
    "chocolademelk": "chocolade",
    "modderpoel": "modder",
    "werkplaats": "werk",
    "koekoeksklokken": "koekoeks",
    "zakhorloge": "zak",
    "overgrootvader": "over",
}


def semitones(hz, ref=100.0):
    return 12 * math.log2(hz / ref)


def percentile(values, p):
    values = sorted(values)
    if not values:
        return float("nan")
    k = (len(values) - 1) * p / 100
    lo, hi = math.floor(k), math.ceil(k)
    return values[lo] + (values[hi] - values[lo]) * (k - lo)


# --- the text ------------------------------------------------------------------------------


@dataclass
class Sentence:
    kind: str  # statement, yes-no, question-word
    words: list
    commas: int  # boundaries inside it that are commas


def read_text(path):
    """The sentences of the text and its boundaries in order (the text's end left out)."""
    text = open(path, encoding="utf-8").read().strip()
    sentences, boundaries = [], []
    for p, paragraph in enumerate(re.split(r"\n\s*\n", text)):
        parts = re.findall(r"[^.?!]+[.?!]", paragraph.replace("\n", " "))
        for s, part in enumerate(parts):
            words = re.findall(r"[\w'-]+", part.lower())
            kind = "statement"
            if part.endswith("?"):
                kind = "question-word" if words[0] in QUESTION_WORDS else "yes-no"
            sentences.append(Sentence(kind, words, part.count(",")))
            boundaries += ["comma"] * part.count(",")
            boundaries.append("paragraph" if s == len(parts) - 1 else "sentence")
    return sentences, boundaries[:-1]


# --- the audio -----------------------------------------------------------------------------


def read_samples(path):
    with wave.open(path) as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1
        rate = w.getframerate()
        samples = array("h", w.readframes(w.getnframes()))
    return samples, rate


def silences(samples, rate, min_length=0.1):
    """(start, end) in seconds of every stretch of 5 ms windows 40 dB below the loudest."""
    n = int(rate * 0.005)
    energy = [sum(x * x for x in samples[i : i + n]) / n for i in range(0, len(samples) - n, n)]
    loud = percentile(energy, 99) or 1
    quiet = [e < loud * 1e-4 for e in energy]
    runs, start = [], None
    for i, q in enumerate(quiet + [False]):
        if q and start is None:
            start = i
        elif not q and start is not None:
            if (i - start) * 0.005 >= min_length or start == 0 or i == len(quiet):
                runs.append((start * 0.005, i * 0.005))
            start = None
    return runs, len(samples) / rate


def read_frames(path):
    times, f0 = [], []
    for line in open(path):
        t, f, _ = line.split("\t")
        times.append(float(t))
        f0.append(semitones(float(f)) if float(f) > 0 else None)
    return times, f0


def smoothed(f0, bridge=10):
    """A median over three frames, gaps of up to `bridge` frames filled in linearly. The first
    two frames of each voiced stretch are dropped: Praat's pitch often jumps at a voice's onset;
    and so are stretches shorter than 40 ms. Octave errors are undone."""
    f0 = [None if v is None or None in f0[max(0, i - 2) : i] else v for i, v in enumerate(f0)]
    # What is left of a stretch shorter than 40 ms is no voice (a burst Praat found periodic).
    f0 = [
        None if v is None or (None in f0[max(0, i - 3) : i + 1] and None in f0[i : i + 4]) else v
        for i, v in enumerate(f0)
    ]
    # An octave error (a nasal or a breathy voice read at half or twice its pitch, against the
    # frames around it) is moved back by the octave.
    repaired = []
    for i, v in enumerate(f0):
        around = [x for x in f0[max(0, i - 7) : i + 8] if x is not None]
        if v is not None and len(around) >= 5:
            off = v - statistics.median(around)
            if 9 <= abs(off) <= 15:
                v -= math.copysign(12, off)
        repaired.append(v)
    f0 = repaired
    out = [None] * len(f0)
    for i in range(len(f0)):
        window = [v for v in f0[max(0, i - 1) : i + 2] if v is not None]
        if f0[i] is not None and window:
            out[i] = statistics.median(window)
    last = None
    for i, v in enumerate(out):
        if v is None:
            continue
        if last is not None and 1 < i - last <= bridge:
            for j in range(last + 1, i):
                out[j] = out[last] + (v - out[last]) * (j - last) / (i - last)
        last = i
    return out


def voiced(times, f0, start, end):
    return [(t, v) for t, v in zip(times, f0) if v is not None and start <= t < end]


def movements(times, f0, hysteresis=2.0):
    """The pitch movements between turning points (a turn counts once the pitch has come back
    from it by `hysteresis` semitones): (time of its end, semitones, seconds)."""
    out = []
    for run in voiced_runs(times, f0):
        low = high = run[0]
        turns, candidate, direction = [], None, 0
        for point in run[1:]:
            if direction == 0:
                low = min(low, point, key=lambda p: p[1])
                high = max(high, point, key=lambda p: p[1])
                if point[1] - low[1] >= hysteresis:
                    turns, candidate, direction = [low], point, 1
                elif high[1] - point[1] >= hysteresis:
                    turns, candidate, direction = [high], point, -1
            elif (point[1] - candidate[1]) * direction >= 0:
                candidate = point
            elif abs(point[1] - candidate[1]) >= hysteresis:
                turns.append(candidate)
                candidate, direction = point, -direction
        if candidate:
            turns.append(candidate)
        for a, b in zip(turns, turns[1:]):
            out.append((b[0], b[1] - a[1], b[0] - a[0]))
    return out


def voiced_runs(times, f0):
    runs, run = [], []
    for t, v in zip(times, f0):
        if v is None:
            if len(run) > 2:
                runs.append(run)
            run = []
        else:
            run.append((t, v))
    if len(run) > 2:
        runs.append(run)
    return runs


# --- the words (our command's --timing) ----------------------------------------------------


@dataclass
class Word:
    text: str
    phones: list = field(default_factory=list)  # (start, end, symbol, stress, kind)

    def stressed_syllable(self):
        """(onset start, vowel start, vowel end) of its first primary-stressed vowel, else of
        its first vowel."""
        vowels = [i for i, p in enumerate(self.phones) if p[4] == "V"]
        if not vowels:
            return None
        stressed = [i for i in vowels if self.phones[i][3] == "'"] or vowels
        v = stressed[0]
        onset = v
        while onset > 0 and self.phones[onset - 1][4] == "C" and self.phones[onset - 1][3] == self.phones[v][3]:
            onset -= 1
        return self.phones[onset][0], self.phones[v][0], self.phones[v][1]


def read_timing(path):
    """Words and the pauses after them: a list of phrases, each a list of words."""
    phrases, phrase = [], []
    for line in open(path, encoding="utf-8", errors="replace"):
        cols = line.rstrip("\n").split("\t")
        start, end, symbol, stress, kind = float(cols[0]), float(cols[1]), cols[2], cols[3], cols[4]
        if kind == "_":
            if phrase:
                phrases.append(phrase)
            phrase = []
            continue
        if len(cols) > 7 and cols[7]:
            phrase.append(Word(cols[7].lower().strip(".,?!:;\"'")))
        if phrase:
            phrase[-1].phones.append((start, end, symbol, stress, kind))
    if phrase:
        phrases.append(phrase)
    return phrases


def accent_points(times, f0, threshold=3.0):
    """Where accents are heard: the peaks of movements of `threshold` semitones or more (the top
    of a rise, the start of a fall) as (time, None), and the rises as (low start, peak), for a
    question's low accent that rises to its end."""
    points = []
    added = None  # the peak last added
    for end, size, seconds in movements(times, f0):
        start = end - seconds
        if size >= threshold:
            points.append((start, end))
            points.append((end, None))
            added = end
        elif size <= -threshold and added != start:
            points.append((start, None))
    return points


def accented_words(words, points, times, f0, threshold=3.0):
    """One flag per word: an accent heard on it.

    A peak counts for the word whose stressed vowel lies nearest (a word with a stressed
    syllable before one without), among those over whose stressed syllable it lies: from the
    syllable's start to 40 ms after its vowel and at most 30 ms after the word (Praat's pitch
    lags a little). A rise counts where it starts in the first half of a stressed syllable and
    peaks after its vowel in the same word (a question's low accent). A rise of `threshold`
    semitones through a stressed syllable (whose turns lie before and after it, as into a comma)
    counts for its word, when the word has a stressed syllable at all (a rise on "de" belongs
    to the word it leads to)."""
    syllables = [w.stressed_syllable() for w in words]
    flags = [False] * len(words)
    for i, (w, syllable) in enumerate(zip(words, syllables)):
        if not syllable:
            continue
        onset, vowel, vowel_end = syllable
        through = [v for _, v in voiced(times, f0, onset, min(vowel_end + 0.04, w.phones[-1][1]))]
        stressed = any(p[3] == "'" for p in w.phones if p[4] == "V")
        if stressed and len(through) > 2 and through[-1] - through[0] >= threshold:
            flags[i] = True
        for t, peak in points:
            starts = onset - 0.03 <= t <= (vowel + vowel_end) / 2
            if peak is not None and starts and vowel_end + 0.02 < peak <= w.phones[-1][1] + 0.05:
                flags[i] = True
    for t, peak in points:
        if peak is not None:
            continue
        best, distance = None, None
        for i, (w, syllable) in enumerate(zip(words, syllables)):
            if syllable and syllable[0] - 0.01 <= t <= min(syllable[2] + 0.04, w.phones[-1][1] + 0.03):
                # A stressed syllable first, then the nearest vowel; a tie goes to the later word.
                unstressed = all(p[3] != "'" for p in w.phones if p[4] == "V")
                d = (unstressed, max(syllable[1] - t, t - syllable[2], 0))
                if distance is None or d <= distance:
                    best, distance = i, d
        if best is not None:
            flags[best] = True
    return flags


def syllable_count(word):
    return len(re.findall(r"ij|ie|oe|ui|eu|ei|ou|au|aa|ee|oo|uu|[aeiouy]", word))


# --- the measures ---------------------------------------------------------------------------


def measure(text_path, wav_path, frames_path, timing_path=None):
    sentences, boundaries = read_text(text_path)
    samples, rate = read_samples(wav_path)
    runs, total = silences(samples, rate)
    times, raw = read_frames(frames_path)
    f0 = smoothed(raw)
    lead = runs[0][1] if runs and runs[0][0] == 0 else 0
    trail = runs[-1][0] if runs and runs[-1][1] >= total - 0.01 else total
    inner = [r for r in runs if r[0] > 0 and r[1] < total - 0.01]
    pauses = sorted(sorted(inner, key=lambda r: r[0] - r[1])[: len(boundaries)])
    m = {}
    if len(pauses) < len(boundaries):
        m["error"] = f"{len(pauses)} pauses for {len(boundaries)} boundaries"
        return m
    for kind in ("comma", "sentence", "paragraph"):
        ms = [1000 * (p[1] - p[0]) for p, b in zip(pauses, boundaries) if b == kind]
        m[kind + "-pause"] = (min(ms), max(ms)) if ms else None

    # The phrases between the pauses, and the sentences they make up.
    edges = [lead] + [x for p in pauses for x in p] + [trail]
    phrases = [(edges[2 * i], edges[2 * i + 1]) for i in range(len(edges) // 2)]
    ends = [i for i, b in enumerate(boundaries) if b != "comma"] + [len(phrases) - 1]
    speech = sum(e - s for s, e in phrases)

    values = [v for v in f0 if v is not None]
    m["range"] = percentile(values, 95) - percentile(values, 5)
    moves = movements(times, f0)
    m["rise"] = statistics.median([x for _, x, _ in moves if x >= 3] or [0])
    m["fall"] = -statistics.median([x for _, x, _ in moves if x <= -3] or [0])

    # Boundaries: the end of each sentence (its last 30 ms voiced) against its baseline (the
    # 10th percentile of its pitch before its last 300 ms).
    ends_by_kind = {"statement": [], "yes-no": [], "question-word": []}
    first = 0
    for sentence, last in zip(sentences, ends):
        start, end = phrases[first][0], phrases[last][1]
        f = [v for _, v in voiced(times, f0, start, end - 0.3)]
        tail = [v for _, v in voiced(times, f0, end - 0.25, end)][-3:]
        if f and tail:
            ends_by_kind[sentence.kind].append(statistics.mean(tail) - percentile(f, 10))
        first = last + 1
    for kind, list_ in ends_by_kind.items():
        m["end-" + kind] = (min(list_), max(list_)) if list_ else None
    rises = []
    for (start, end), b in zip(phrases, boundaries):
        if b == "comma":
            v = [x for _, x in voiced(times, f0, end - 0.4, end)]
            if v:
                rises.append(statistics.mean(v[-3:]) - min(v))
    m["continuation"] = (min(rises), max(rises)) if rises else None

    # Declination: the slope of the lows (10th percentile of each quarter) of each phrase that
    # ends a statement or a question-word question (no continuation rise, no question rise),
    # short phrases (< 1.5 s) against long ones (> 2 s).
    slopes = {"short": [], "long": []}
    falling_ends = {ends[i] for i, s in enumerate(sentences) if s.kind != "yes-no"}
    for i, (start, end) in enumerate(phrases):
        length = end - start
        if i not in falling_ends or 1.5 <= length <= 2.0:
            continue
        points = []
        for q in range(4):
            v = [x for _, x in voiced(times, f0, start + q * length / 4, start + (q + 1) * length / 4)]
            if v:
                points.append((start + (q + 0.5) * length / 4, percentile(v, 10)))
        if len(points) >= 3:
            mt = statistics.mean(t for t, _ in points)
            mv = statistics.mean(v for _, v in points)
            slope = sum((t - mt) * (v - mv) for t, v in points) / sum((t - mt) ** 2 for t, _ in points)
            slopes["short" if length < 1.5 else "long"].append(slope)
    m["declination"] = tuple(statistics.median(s) if s else float("nan") for s in slopes.values())

    syllables = sum(syllable_count(w) for s in sentences for w in s.words)
    m["rate"] = syllables / speech
    m["accents/sentence"] = sum(1 for _, x, _ in moves if x >= 3) / len(sentences)

    if timing_path:
        measure_words(m, sentences, read_timing(timing_path), times, f0)
    return m


def measure_words(m, sentences, phrases, times, f0):
    words = [w for p in phrases for w in p]
    points = accent_points(times, f0)
    flags = accented_words(words, points, times, f0)
    content = [a for w, a in zip(words, flags) if w.text not in FUNCTION_WORDS]
    m["content-accented"] = sum(content) / max(1, len(content))
    m["function-accented"] = sum(a for w, a in zip(words, flags) if w.text in FUNCTION_WORDS)
    # Accents per sentence: the words of the timing are taken sentence by sentence.
    counts, i = [], 0
    for s in sentences:
        counts.append(sum(flags[i : i + len(s.words)]))
        i += len(s.words)
    m["min-accents"] = min(counts)
    items = [a for w, a in zip(words, flags) if w.text in LIST_ITEMS]
    m["list-items"] = (sum(items), len(items))
    # A compound: accented, its stressed syllable in its first member, and no peak on the
    # vowels of its other members (one accent, not two).
    compounds = []
    for w, accent in zip(words, flags):
        if w.text in COMPOUNDS:
            vowels = [p for p in w.phones if p[4] == "V"]
            first_member = syllable_count(COMPOUNDS[w.text])
            stressed = [i for i, v in enumerate(vowels) if v[3] == "'"]
            later_peak = any(
                peak is None and v[0] <= t <= v[1] for t, peak in points for v in vowels[first_member:]
            )
            compounds.append(accent and bool(stressed) and stressed[0] < first_member and not later_peak)
    m["compounds"] = (sum(compounds), len(compounds))
    # The last stressed vowel of a phrase against the same vowels stressed inside phrases.
    inside, final = {}, []
    for p in phrases:
        for j, w in enumerate(p):
            for ph in w.phones:
                if ph[4] == "V" and ph[3] == "'":
                    if j == len(p) - 1:
                        final.append(ph)
                    else:
                        inside.setdefault(ph[2], []).append(ph[1] - ph[0])
    ratios = []
    for ph in final:
        if ph[2] in inside:
            ratios.append((ph[1] - ph[0]) / statistics.mean(inside[ph[2]]))
    m["final-lengthening"] = statistics.median(ratios) if ratios else float("nan")
    long_, short = [], []
    for w in words:
        for ph in w.phones:
            if ph[4] == "V" and ph[3] == "'":
                if ph[2] in ("a:", "e:", "o:", "2:"):
                    long_.append(ph[1] - ph[0])
                elif ph[2] in ("A", "E", "I", "O", "Y"):
                    short.append(ph[1] - ph[0])
    m["long/short"] = statistics.mean(long_) / statistics.mean(short) if long_ and short else float("nan")


def show(value):
    if value is None:
        return "-"
    if isinstance(value, tuple):
        return "/".join(show(v) for v in value)
    if isinstance(value, float):
        return f"{value:.2f}" if abs(value) < 10 else f"{value:.0f}"
    return str(value)


TARGETS = [
    ("range", "st p5-p95", ">= 8"),
    ("rise", "st median", "5-7.5"),
    ("fall", "st median", "5-7.5"),
    ("accents/sentence", "rises >= 3 st", ">= 2"),
    ("content-accented", "share", ">= 0.5"),
    ("function-accented", "words", "<= 1"),
    ("min-accents", "in a sentence", ">= 2"),
    ("list-items", "accented/all", "all"),
    ("compounds", "accent on 1st member", "all"),
    ("continuation", "st min/max", ">= 1"),
    ("end-statement", "st over baseline", "<= 1.5"),
    ("end-question-word", "st over baseline", "<= 1.5"),
    ("end-yes-no", "st over baseline", ">= 4"),
    ("declination", "st/s short/long", "short steeper"),
    ("comma-pause", "ms min/max", "250-400"),
    ("sentence-pause", "ms min/max", "550-900"),
    ("paragraph-pause", "ms", "1000-1500"),
    ("final-lengthening", "ratio", ">= 1.3"),
    ("rate", "syllables/s", "4.6-5.4"),
    ("long/short", "vowel ratio", "1.7-2.0"),
]


def print_table(rows):
    names = list(rows)
    print(f"{'measure':<18} {'unit':<21} {'target':<13} " + " ".join(f"{n:>13}" for n in names))
    for key, unit, target in TARGETS:
        cells = [show(rows[n].get(key)) if "error" not in rows[n] else rows[n]["error"][:13] for n in names]
        print(f"{key:<18} {unit:<21} {target:<13} " + " ".join(f"{c:>13}" for c in cells))


# --- the synthetic check --------------------------------------------------------------------


def synthesize(path, pieces, rate=22050):
    """A buzz of 20 harmonics along a piecewise-linear contour: pieces of (seconds, Hz from,
    Hz to), a pause where Hz is 0."""
    out, phase = array("h"), 0.0
    for seconds, a, b in pieces:
        n = int(round(seconds * rate))
        for i in range(n):
            if a == 0:
                out.append(0)
                continue
            hz = a * (b / a) ** (i / n)
            phase += 2 * math.pi * hz / rate
            out.append(int(3000 * sum(math.sin(k * phase) / k for k in range(1, 21, 1))))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(out.tobytes())


def st(hz, s):
    return hz * 2 ** (s / 12)


def check(folder):
    """Known movements and pauses in, the same figures out."""
    import os
    import subprocess

    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.abspath(folder)  # Praat reads paths from its script's folder
    base = 150.0
    # Phrase 1 (comma): an accent rising 6 st and falling back, then a rise of 2 st into the
    # comma. Phrase 2 (statement): the same accent, then down to 1 st below its start. Phrase 3
    # (yes/no question): up 6 st at its end. Phrase 4 (question word): as phrase 2.
    accent = [(0.15, base, base), (0.15, base, st(base, 6)), (0.15, st(base, 6), base)]
    level = [(0.3, base, base)]
    pieces = (
        accent + level + [(0.2, base, st(base, 2))] + [(0.3, 0, 0)]
        + accent + level + [(0.2, base, st(base, -1))] + [(0.7, 0, 0)]
        + accent + level + [(0.2, base, st(base, 6))] + [(1.2, 0, 0)]
        + accent + level + [(0.2, base, st(base, -1))] + [(0.3, 0, 0)]
    )
    text = f"{folder}/check.txt"
    with open(text, "w", encoding="utf-8") as f:
        f.write("Man loopt, man loopt. Man loopt?\n\nMan loopt.\n")
    # Each phrase: "man" over the accent, "loopt" over the level stretch and the boundary's
    # movement, as our command's --timing would give them.
    timing = f"{folder}/check.timing"
    with open(timing, "w", encoding="utf-8") as f:
        at = 0.0
        for pause in (0.3, 0.7, 1.2, 0.3):
            for start, end, symbol, kind, word in (
                (0.0, 0.15, "m", "C", "man"), (0.15, 0.45, "A", "V", ""), (0.45, 0.5, "n", "C", ""),
                (0.5, 0.6, "l", "C", "loopt"), (0.6, 0.9, "o:", "V", ""), (0.9, 0.95, "t", "C", ""),
            ):
                f.write(f"{at + start:.4f}\t{at + end:.4f}\t{symbol}\t'\t{kind}\t0\t0\t{word}\n")
            f.write(f"{at + 0.95:.4f}\t{at + 0.95 + pause:.4f}\t_\t-\t_\t0\t0\t\n")
            at += 0.95 + pause
    wav = f"{folder}/check.wav"
    synthesize(wav, pieces)
    frames = f"{folder}/check.tsv"
    subprocess.run(["praat", "--run", f"{here}/frames.praat", wav, "75", "500", frames], check=True)
    m = measure(text, wav, frames, timing)
    # The range of the contour as built, every 10 ms of voice; the rate: 8 syllables in 3.8 s.
    contour = [
        semitones(a * (b / a) ** (i / round(seconds / FRAME)))
        for seconds, a, b in pieces
        if a
        for i in range(round(seconds / FRAME))
    ]
    expect = {
        "range": percentile(contour, 95) - percentile(contour, 5),
        "rate": 8 / 3.8,
        "content-accented": 5 / 8,  # man four times, loopt where the question rises
        "min-accents": 1,
        "comma-pause": (300, 300),
        "sentence-pause": (700, 700),
        "paragraph-pause": (1200, 1200),
        "rise": 6.0,
        "fall": 6.0,
        "continuation": (2.0, 2.0),
        "end-statement": (-1.0, -1.0),
        "end-yes-no": (6.0, 6.0),
    }
    tolerance = {"comma-pause": 10, "sentence-pause": 10, "paragraph-pause": 10, "rate": 0.05}
    failed = 0
    for key, want in expect.items():
        got = m[key]
        pairs = zip(got, want) if isinstance(want, tuple) else [(got, want)]
        ok = all(abs(g - w) <= tolerance.get(key, 0.5) for g, w in pairs)
        failed += not ok
        print(f"{key:<18} want {show(want):>12}  got {show(got):>12}  {'ok' if ok else 'WRONG'}")
    return failed


def main(argv):
    if len(argv) >= 2 and argv[1] == "check":
        return 1 if check(argv[2]) else 0
    if len(argv) >= 2 and argv[1] == "table":
        # table NAME TEXT WAV FRAMES TIMING|- ...
        rows, args = {}, argv[2:]
        while args:
            name, text, wav, frames, timing = args[:5]
            rows[name] = measure(text, wav, frames, None if timing == "-" else timing)
            args = args[5:]
        print_table(rows)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

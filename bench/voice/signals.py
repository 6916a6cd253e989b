"""The voice benchmark's measurements of a signal, each a plain function of samples (numpy) or of
Praat's analysis (praat.py): the long-term spectrum by third octaves, the level of voiced frames
by band, a vowel's harmonic amplitudes, a stop's burst and voicing, a segment's level. The
checks on synthetic signals of known properties are in checks.py."""
import wave

import numpy as np

# ANSI S3.5-1997 (R2007), "Methods for Calculation of the Speech Intelligibility Index", Table 3:
# the standard speech spectrum level (dB re 20 uPa per Hz) for normal vocal effort, by the centre
# of its one-third-octave band.
ANSI_S35_NORMAL = [
    (160, 32.41), (200, 34.48), (250, 34.75), (315, 33.98), (400, 34.59), (500, 34.27),
    (630, 32.06), (800, 28.30), (1000, 25.01), (1250, 23.00), (1600, 20.15), (2000, 17.32),
    (2500, 13.18), (3150, 11.55), (4000, 9.33), (5000, 5.31), (6300, 2.59), (8000, 1.13),
]


def read_wav(path):
    with wave.open(str(path)) as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1, path
        rate = w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return rate, data.astype(np.float64) / 32768.0


def write_wav(path, rate, x):
    samples = np.clip(np.round(np.asarray(x) * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(samples.tobytes())


def db(power):
    return 10.0 * np.log10(np.maximum(power, 1e-30))


def power_spectrum(x, rate, size=4096):
    """The mean power spectrum of Hann-windowed frames of the given size, half overlapping
    (per bin; the frequencies of the bins)."""
    x = np.asarray(x, dtype=np.float64)
    if len(x) < size:
        x = np.concatenate([x, np.zeros(size - len(x))])
    window = np.hanning(size)
    hop = size // 2
    total = np.zeros(size // 2 + 1)
    count = 0
    for start in range(0, len(x) - size + 1, hop):
        total += np.abs(np.fft.rfft(x[start:start + size] * window)) ** 2
        count += 1
    return np.fft.rfftfreq(size, 1.0 / rate), total / max(count, 1)


def band_power(freqs, power, low, high):
    mask = (freqs >= low) & (freqs < high)
    return float(power[mask].sum())


def third_octave_spectrum_levels(freqs, power, centres):
    """Spectrum level (dB per Hz, arbitrary reference) in each one-third-octave band: the band's
    power over its width, so that white noise gives the same level in every band."""
    levels = []
    for fc in centres:
        low, high = fc * 2 ** (-1 / 6), fc * 2 ** (1 / 6)
        bin_width = freqs[1] - freqs[0]
        levels.append(db(band_power(freqs, power, low, high) / ((high - low) / bin_width)))
    return np.array(levels)


def ltas_against_standard(x, rate):
    """The long-term spectrum of a read text against the standard speech spectrum: per band the
    deviation in dB after removing the mean offset (the recording's level is arbitrary), the RMS
    of the deviations and the worst band."""
    centres = [c for c, _ in ANSI_S35_NORMAL]
    freqs, power = power_spectrum(x, rate)
    ours = third_octave_spectrum_levels(freqs, power, centres)
    standard = np.array([level for _, level in ANSI_S35_NORMAL])
    deviation = ours - standard
    deviation -= deviation.mean()
    worst = int(np.argmax(np.abs(deviation)))
    return {
        "deviation": dict(zip(centres, deviation.round(2).tolist())),
        "rms": float(np.sqrt(np.mean(deviation ** 2))),
        "worst_band": centres[worst],
        "worst": float(deviation[worst]),
    }


def voiced_band_drop(x, rate, voiced_times, window_s=0.03):
    """dB by which voiced frames fall from the 4 kHz third octave to the 6.3 kHz one: the power
    spectra of short frames around the given voiced instants (Praat's pitch frames), summed."""
    size = int(round(window_s * rate))
    window = np.hanning(size)
    n_fft = 1024
    total = np.zeros(n_fft // 2 + 1)
    for t in voiced_times:
        start = int(round(t * rate)) - size // 2
        if start < 0 or start + size > len(x):
            continue
        total += np.abs(np.fft.rfft(x[start:start + size] * window, n_fft)) ** 2
    freqs = np.fft.rfftfreq(n_fft, 1.0 / rate)
    low, high = third_octave_spectrum_levels(freqs, total, [4000, 6300])
    return float(low - high)


def harmonic_amplitudes(x, rate, t, f0, f1, f3, window_s=0.05):
    """A vowel's spectrum at time t (a Hann window of 50 ms): A1, the strongest harmonic within
    one f0 of F1; A3 the same about F3; H58 the strongest component from 5 to 8 kHz. In dB."""
    size = int(round(window_s * rate))
    start = max(0, int(round(t * rate)) - size // 2)
    frame = x[start:start + size]
    frame = frame * np.hanning(len(frame))
    n_fft = 16384
    spectrum = db(np.abs(np.fft.rfft(frame, n_fft)) ** 2)
    freqs = np.fft.rfftfreq(n_fft, 1.0 / rate)

    def peak(low, high):
        mask = (freqs >= low) & (freqs <= high)
        return float(spectrum[mask].max())

    a1 = peak(f1 - f0, f1 + f0)
    a3 = peak(f3 - f0, f3 + f0)
    h58 = peak(5000, 8000)
    return {"A1": a1, "A3": a3, "H58": h58}


def frame_energies(x, rate, step_s=0.001, window_s=0.003, high_pass=False):
    """dB of short frames (rectangular, every step) and the times of their centres; with
    high_pass, of the second difference of the signal (+12 dB an octave, causal, so that nothing
    of a sudden sound leaks back before it)."""
    step = int(round(step_s * rate))
    size = int(round(window_s * rate))
    y = np.diff(x, n=2, prepend=[0.0, 0.0]) if high_pass else x
    starts = np.arange(0, max(1, len(y) - size), step)
    energies = np.array([np.mean(y[s:s + size] ** 2) for s in starts])
    return (starts + size / 2) / rate, db(energies)


def burst_time(x, rate):
    """The release of a word-initial stop: the first moment the high-passed signal jumps by 10 dB
    or more over the mean of the 20 ms before it, to within 30 dB of its loudest frame, and the
    sound turns bright: either the frame's energy lies high (its high-passed level at most 6 dB
    below the plain one, as in noise), or the high-passed level jumps 6 dB more than the plain
    one (a burst over a voice bar). A voice bar's onset from silence is neither."""
    times, high = frame_energies(x, rate, high_pass=True)
    _, plain = frame_energies(x, rate)
    floor = high.max() - 30.0
    before = 20

    def past(levels, i):
        history = levels[max(0, i - before):i]
        return db(np.mean(10 ** (history / 10))) if len(history) else -300.0

    for i in range(len(high)):
        rise = high[i] - past(high, i)
        if high[i] <= floor or rise < 10.0:
            continue
        if high[i] - plain[i] >= -6.0 or rise - (plain[i] - past(plain, i)) >= 6.0:
            return float(times[i])
    return None


def runs_of_pulses(pulses, longest_period):
    """Splits glottal pulse times into runs with no gap longer than longest_period."""
    runs, current = [], []
    for p in pulses:
        if current and p - current[-1] > longest_period:
            runs.append(current)
            current = []
        current.append(p)
    if current:
        runs.append(current)
    return runs


def stop_voicing(pulses, burst, longest_period):
    """Voice onset time (s) after a release at burst, and the prevoicing (s) before it: the
    first pulse after the burst, and how long the run of pulses leading up to it lasted."""
    after = [p for p in pulses if p > burst + 0.0005]
    vot = (after[0] - burst) if after else None
    lead = 0.0
    for run in runs_of_pulses(pulses, longest_period):
        before = [p for p in run if p <= burst + 0.0005]
        if before and burst - before[-1] <= longest_period:
            lead = burst - run[0]
    return vot, lead


def longest_voiced_run(pulses, longest_period):
    runs = runs_of_pulses(pulses, longest_period)
    if not runs:
        return None
    run = max(runs, key=lambda r: r[-1] - r[0])
    return run[0], run[-1]


def segment_level(x, rate, start, end):
    """RMS level (dB re full scale) of the middle half of a stretch."""
    quarter = (end - start) / 4
    a, b = int((start + quarter) * rate), int((end - quarter) * rate)
    return float(db(np.mean(x[a:b] ** 2)))


def speech_without_pauses(x, rate, shortest_pause_s=0.15, below_db=35.0):
    """Seconds of sound once the silences of at least shortest_pause_s are taken out: frames of
    10 ms more than below_db under the loudest frame are silent."""
    size = int(0.01 * rate)
    frames = len(x) // size
    levels = db(np.array([np.mean(x[i * size:(i + 1) * size] ** 2) for i in range(frames)]))
    silent = levels < levels.max() - below_db
    pause_frames, run = 0, 0
    for s in list(silent) + [False]:
        if s:
            run += 1
        else:
            if run * 0.01 >= shortest_pause_s:
                pause_frames += run
            run = 0
    # Silence at either end is no part of the speech either, however short.
    lead = int(np.argmax(~silent)) if (~silent).any() else frames
    tail = int(np.argmax(~silent[::-1])) if (~silent).any() else 0
    if lead * 0.01 < shortest_pause_s:
        pause_frames += lead
    if tail * 0.01 < shortest_pause_s:
        pause_frames += tail
    return (frames - pause_frames) * 0.01

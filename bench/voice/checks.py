#!/usr/bin/env python3
"""Checks every measurement of the voice benchmark on synthetic signals whose properties are
known by construction, so that a measurement that has gone wrong fails here rather than
reporting a wrong figure about a voice. Argument: a folder for the signals. Exit 1 on a
failure."""
import os
import sys

import numpy as np

import praat
import signals as sg

RATE = 22050
rng = np.random.default_rng(7)
failures = []


def check(name, value, low, high):
    ok = value is not None and low <= value <= high
    print(f"  {'ok ' if ok else 'BAD'} {name}: {value if value is None else round(value, 3)}"
          f" (expected {low} to {high})")
    if not ok:
        failures.append(name)


def silence(seconds):
    return np.zeros(int(round(seconds * RATE)))


def shaped_noise(seconds, gain_db):
    """White noise whose spectrum follows gain_db(frequency array) in dB."""
    n = int(round(seconds * RATE))
    spectrum = np.fft.rfft(rng.standard_normal(n))
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    spectrum *= 10 ** (gain_db(freqs) / 20)
    return np.fft.irfft(spectrum, n)


def band_noise(seconds, low, high):
    return shaped_noise(seconds, lambda f: np.where((f >= low) & (f <= high), 0.0, -200.0))


def rms(x):
    return np.sqrt(np.mean(x ** 2))


def at_rms(x, level_db):
    return x / rms(x) * 10 ** (level_db / 20)


def formant_waves(pulse_times, amplitudes, seconds, formants=((700, 80), (1200, 90), (2500, 150))):
    """A vowel as one damped sinusoid per formant from each glottal pulse (formant-wave
    synthesis): pulses exactly where given, between samples too, with exactly the given
    amplitudes."""
    x = np.zeros(int(round(seconds * RATE)))
    span = int(0.04 * RATE)
    for p, a in zip(pulse_times, amplitudes):
        start = int(np.ceil(p * RATE))
        end = min(len(x), start + span)
        t = np.arange(start, end) / RATE - p
        x[start:end] += a * sum(np.exp(-np.pi * b * t) * np.sin(2 * np.pi * f * t) / (i + 1)
                                for i, (f, b) in enumerate(formants))
    return x


def pulse_train(start, seconds, f0, jitter=0.0, shimmer=0.0):
    periods, amplitudes, t = [], [], start
    while t < start + seconds:
        period = (1.0 / f0) * (1 + jitter * rng.standard_normal())
        periods.append(period)
        amplitudes.append(1 + shimmer * rng.standard_normal())
        t += period
    times = start + np.concatenate([[0.0], np.cumsum(periods[:-1])])
    return times, np.array(amplitudes), np.array(periods)


def rap(periods):
    p = np.asarray(periods)
    return np.mean(np.abs(p[1:-1] - (p[:-2] + p[1:-1] + p[2:]) / 3)) / np.mean(p) * 100


def harmonics(seconds, f0, level_db):
    """A sum of the harmonics of f0, the k-th at level_db(k * f0) dB."""
    t = np.arange(int(round(seconds * RATE))) / RATE
    x = np.zeros_like(t)
    k = 1
    while k * f0 < RATE / 2 - 100:
        x += 10 ** (level_db(k * f0) / 20) * np.cos(2 * np.pi * k * f0 * t + rng.uniform(0, 6.283))
        k += 1
    return x


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)

    def save(name, x):
        path = os.path.join(folder, name + ".wav")
        sg.write_wav(path, RATE, 0.5 * x / np.max(np.abs(x)))
        return path

    print("The measurements on synthetic signals of known properties:")
    # The long-term spectrum: noise shaped like the standard speech spectrum matches it; with
    # 6 dB more above 4.5 kHz, three bands stand out by about 5 dB.
    centres = np.log([c for c, _ in sg.ANSI_S35_NORMAL])
    levels = np.array([l for _, l in sg.ANSI_S35_NORMAL])
    standard = lambda f: np.interp(np.log(np.maximum(f, 1)), centres, levels)
    ltas = sg.ltas_against_standard(shaped_noise(20, standard), RATE)
    check("long-term spectrum of speech-shaped noise, RMS deviation (dB)", ltas["rms"], 0, 0.8)
    bright = sg.ltas_against_standard(
        shaped_noise(20, lambda f: standard(f) + np.where(f > 4500, 6, 0)), RATE)
    check("the same with 6 dB more above 4.5 kHz, worst band (dB)", bright["worst"], 4.0, 6.0)
    check("... and the worst band is at 5 kHz or above (Hz)", bright["worst_band"], 5000, 8000)

    # Voiced frames: harmonics 10 dB weaker in the 6.3 kHz band than in the 4 kHz band,
    # alternating with loud noise that the measurement must leave out.
    voiced = harmonics(0.2, 125, lambda f: 0 if f < 4500 else (-5 if f < 5600 else -10))
    noise = at_rms(band_noise(0.15, 3000, 9000), 20 * np.log10(rms(voiced)) + 6)
    x = np.concatenate([silence(0.1)] + [np.concatenate([voiced, noise])] * 4 + [silence(0.1)])
    path = save("voiced-drop", x)
    frames = praat.times(praat.run([("voiced", path, 75, 600)])[0][0])
    check("voiced frames' drop from 4 to 6.3 kHz (dB)", sg.voiced_band_drop(x, RATE, frames),
          8.8, 11.2)

    # A vowel's harmonics: A1 at 0 dB, A3 28 dB below it, the strongest from 5 to 8 kHz 60.
    def vowel_levels(f):
        if abs(f - 625) < 1:
            return 0
        if abs(f - 2500) < 1:
            return -28
        if abs(f - 6250) < 1:
            return -60
        return -45 if f < 4500 else -66

    x = harmonics(0.3, 125, vowel_levels)
    a = sg.harmonic_amplitudes(x, RATE, 0.15, 125, 640, 2480)
    check("A1 - A3 (dB)", a["A1"] - a["A3"], 27.5, 28.5)
    check("A1 - level at 5-8 kHz (dB)", a["A1"] - a["H58"], 59.5, 60.5)

    # Jitter and shimmer: Praat against the figures of the periods and amplitudes themselves.
    times, amplitudes, periods = pulse_train(0.05, 0.6, 120, jitter=0.015, shimmer=0.05)
    true_apq3 = np.mean(np.abs(amplitudes[1:-1] - (amplitudes[:-2] + amplitudes[1:-1]
                                                   + amplitudes[2:]) / 3)) / np.mean(amplitudes) * 100
    rough = save("rough-vowel", formant_waves(times, amplitudes, 0.7))
    times0, amplitudes0, _ = pulse_train(0.05, 0.6, RATE / 184)  # a whole number of samples
    perfect_x = formant_waves(times0, amplitudes0, 0.7)
    perfect = save("perfect-vowel", perfect_x)
    noisy10 = save("noisy10", perfect_x + at_rms(rng.standard_normal(len(perfect_x)),
                                                 20 * np.log10(rms(perfect_x)) - 10))
    noisy20 = save("noisy20", perfect_x + at_rms(rng.standard_normal(len(perfect_x)),
                                                 20 * np.log10(rms(perfect_x)) - 20))
    q = praat.run([("quality", f, 0.1, 0.6, 75, 600) for f in (rough, perfect, noisy10, noisy20)])
    true_rap = rap(periods)
    check(f"jitter rap (%) of a vowel whose periods' rap is {true_rap:.2f} %", float(q[0][0]),
          0.8 * true_rap, 1.2 * true_rap)
    check(f"shimmer apq3 (%) of a vowel whose amplitudes' apq3 is {true_apq3:.2f} %",
          float(q[0][1]), 0.75 * true_apq3, 1.25 * true_apq3)
    check("jitter rap (%) of a perfect vowel", float(q[1][0]), 0, 0.1)
    check("shimmer apq3 (%) of a perfect vowel", float(q[1][1]), 0, 0.3)
    check("HNR (dB) of a vowel with noise 10 dB below it", float(q[2][2]), 8.5, 11.5)
    check("HNR (dB) of a vowel with noise 20 dB below it", float(q[3][2]), 18, 22)

    # The perfect vowel the HNR is judged against: for a vowel without any perturbation, dull
    # as a voice is, on a steep pitch glide, it must give the vowel's own HNR.
    import natural
    periods = np.linspace(1 / 130, 1 / 95, 40)
    glide_times = 0.05 + np.concatenate([[0.0], np.cumsum(periods[:-1])])
    glide = formant_waves(glide_times, np.ones(40), 0.5)
    dull = np.fft.rfft(glide)
    dull /= 1 + (np.fft.rfftfreq(len(glide), 1 / RATE) / 500) ** 2  # -12 dB an octave
    glide = np.fft.irfft(dull, len(glide))
    glide_path = save("glide-vowel", glide)
    pulses = praat.times(praat.run([("pulses", glide_path, 60, 300)])[0][0])
    start, end = sg.longest_voiced_run(pulses, 1.5 / 60)
    reference = save("glide-perfect", natural.perfect_vowel(pulses, start, end, (700, 1200, 2500),
                                                            RATE, glide))
    q = praat.run([("quality", p, start + 0.02, end - 0.02, 60, 300)
                   for p in (glide_path, reference)])
    check("HNR (dB) of the perfect vowel made for a perfect gliding vowel, short of it",
          float(q[0][2]) - float(q[1][2]), -1.5, 1.5)

    # A fricative's centre of gravity and its level below the vowel.
    fricative = at_rms(band_noise(0.15, 4000, 6000), -30)
    vowel = at_rms(formant_waves(*pulse_train(0.0, 0.2, 120)[:2], 0.2), -20)
    x = np.concatenate([silence(0.1), fricative, vowel, silence(0.1)])
    path = os.path.join(folder, "fricative.wav")
    sg.write_wav(path, RATE, x)
    cog = float(praat.run([("cog", path, 0.1375, 0.2125)])[0][0])
    check("centre of gravity (Hz) of noise from 4 to 6 kHz", cog, 4900, 5100)
    drop = sg.segment_level(x, RATE, 0.3, 0.5) - sg.segment_level(x, RATE, 0.1, 0.25)
    check("fricative 10 dB below the vowel (dB)", drop, 9.5, 10.5)

    # Stops: a burst, aspiration and a vowel at a known delay; a voice bar before a burst.
    def stop(vot, lead, f0, bar_formants=((250, 100),)):
        parts = [silence(0.1)]
        if lead:
            bar = formant_waves(*pulse_train(0.0, lead, f0)[:2], lead, formants=bar_formants)
            parts.append(at_rms(bar, -35))
        parts.append(at_rms(band_noise(0.004, 2500, 8000), -22))
        if vot > 0.004:
            parts.append(at_rms(band_noise(vot - 0.004, 1000, 8000), -32))
        parts.append(at_rms(formant_waves(*pulse_train(0.0, 0.2, f0)[:2], 0.2), -20))
        parts.append(silence(0.1))
        return np.concatenate(parts)

    # The d's voice bar passes higher formants too, with pulses sharp enough to stand out from
    # the silence before them: they must not be taken for the burst.
    bright_bar = ((250, 100), (1200, 150), (2500, 200))
    cases = [("p, VOT 12 ms", 0.012, 0, 110, None), ("k, VOT 30 ms", 0.030, 0, 200, None),
             ("b, prevoiced 70 ms", 0.001, 0.070, 110, None),
             ("d, prevoiced 50 ms", 0.001, 0.050, 95, bright_bar)]
    paths = []
    for name, vot, lead, f0, bar in cases:
        path = os.path.join(folder, name.split(",")[0] + "-stop.wav")
        sg.write_wav(path, RATE, stop(vot, lead, f0, *([bar] if bar else [])))
        paths.append(path)
    answers = praat.run([("pulses", p, 75, 600) for p in paths])
    for (name, vot, lead, f0, _), path, answer in zip(cases, paths, answers):
        rate, x = sg.read_wav(path)
        burst = sg.burst_time(x, rate)
        check(f"{name}: burst (s)", burst, 0.1 + lead - 0.0015, 0.1 + lead + 0.0015)
        measured_vot, measured_lead = sg.stop_voicing(praat.times(answer[0]), burst, 1 / 75)
        if lead:
            check(f"{name}: prevoicing (ms)", measured_lead * 1000, lead * 1000 - 5,
                  lead * 1000 + 3)
        else:
            check(f"{name}: VOT (ms)", measured_vot * 1000, vot * 1000 - 2, vot * 1000 + 3)
            check(f"{name}: no prevoicing (ms)", measured_lead * 1000, 0, 0)

    # A vowel's voiced stretch between two bursts of noise, and the pauses of a text.
    x = np.concatenate([silence(0.1), at_rms(band_noise(0.05, 2000, 8000), -30),
                        at_rms(formant_waves(*pulse_train(0.0, 0.15, 110)[:2], 0.15), -20),
                        at_rms(band_noise(0.05, 2000, 8000), -30), silence(0.1)])
    path = os.path.join(folder, "vowel-length.wav")
    sg.write_wav(path, RATE, x)
    run = sg.longest_voiced_run(praat.times(praat.run([("pulses", path, 75, 600)])[0][0]), 1 / 75)
    check("length (ms) of a 150 ms vowel by its pulses (first to last)", (run[1] - run[0]) * 1000,
          140, 152)
    sound = lambda s: at_rms(rng.standard_normal(int(s * RATE)), -20)
    x = np.concatenate([silence(0.2), sound(1.0), silence(0.3), sound(0.5), silence(0.05),
                        sound(0.5), silence(0.4)])
    check("speech (s) without its pauses of 150 ms and more", sg.speech_without_pauses(x, RATE),
          2.03, 2.07)

    print(f"  {'all measurements check out' if not failures else 'FAILED: ' + ', '.join(failures)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

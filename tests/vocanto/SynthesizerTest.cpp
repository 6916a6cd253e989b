/*
 * Renders short phone sequences to 16-bit samples and judges the sound by measurement: level, zero
 * crossings, autocorrelation pitch, step size between samples and spectral level. The rendering
 * helper feeds one synthesizer phone by phone, each with a pointer to its successor, and gathers
 * the samples in one vector. Since a phone yields exactly its duration in samples, tests find a
 * stretch by adding up the milliseconds before it. The last test leaves audio aside and checks the
 * table of phone targets for order and room.
 */
#include "vocanto/core/synthesis/Synthesizer.h"

#include "vocanto/core/synthesis/PhoneTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vocanto {
namespace {

// Fractions of a sample are cut off. Durations and measuring windows both go through here, so they
// are rounded in the same way.
uint32_t Samples(float ms) { return static_cast<uint32_t>(ms * SampleRate / 1000); }

// The pitch is level across the phone, and a pause gets 0 whatever pitch is passed.
TimedPhone Phone(Phoneme phoneme, float ms, float pitch) {
  TimedPhone p;
  p.phoneme = phoneme;
  p.duration = Samples(ms);
  p.pitchStart = p.pitchEnd = phoneme == Phoneme::Pause ? 0 : pitch;
  return p;
}

std::vector<int16_t> Render(const VoiceSpec &voice, const std::vector<TimedPhone> &phones,
                            float volume = 1.0f, Tuning tuning = {}) {
  // A new synthesizer per call means no state is left from an earlier rendering. Within the call
  // it is shared by the phones, whose order therefore matters.
  Synthesizer synthesizer(voice, tuning, volume);
  std::vector<int16_t> out;
  for (size_t i = 0; i < phones.size(); ++i)
    synthesizer.Render(phones[i], i + 1 < phones.size() ? &phones[i + 1] : nullptr, out);
  return out;
}

// The end is exclusive and must not pass the vector's size. An empty range gives 0, as the divisor
// is at least 1.
double Rms(const std::vector<int16_t> &s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i)
    sum += double(s[i]) * s[i];
  return std::sqrt(sum / std::max<size_t>(1, to - from));
}

// Zero crossings per second: a rough spectral centre of a noise.
double CrossingRate(const std::vector<int16_t> &s, size_t from, size_t to) {
  // Zero counts as positive, so silence has no crossings. A pure tone of 1000 Hz gives about 2000
  // per second. The range must not be empty, as its length is the divisor.
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i)
    crossings += (s[i - 1] < 0) != (s[i] < 0);
  return crossings * double(SampleRate) / (to - from);
}

constexpr Phoneme Vowels[] = {Phoneme::Aa, Phoneme::I, Phoneme::Oo, Phoneme::Uu, Phoneme::E};

TEST(Synthesizer, EveryPhoneOfEveryVoiceAtEveryTempoStaysBoundedAndPausesFallSilent) {
  for (const VoiceSpec &voice : Voices())
    for (float tempo : {0.5f, 1.0f, 2.0f}) {
      // Every phoneme between vowels, a pause after every eighth, a long pause at the end.
      std::vector<TimedPhone> phones = {Phone(Phoneme::Pause, 50, 0)};
      for (int p = 1; p < PhonemeCount; ++p) {
        const Phoneme phoneme = static_cast<Phoneme>(p);
        // The 5 is the length of Vowels and has to change with it.
        const Phoneme vowel = Vowels[p % 5];
        // Dividing by the tempo makes 0.5 double each duration and 2 halve it; the 120 ms pause
        // becomes 240 or 60 ms.
        phones.push_back(Phone(vowel, InherentDuration(vowel) / tempo, voice.medianPitch));
        phones.push_back(Phone(phoneme, InherentDuration(phoneme) / tempo, voice.medianPitch));
        if (p % 8 == 0)
          phones.push_back(Phone(Phoneme::Pause, 120 / tempo, 0));
      }
      phones.push_back(Phone(Phoneme::Pause, 300, 0));
      // Transitions as slow and as fast as the tuning allows go with the slow and fast tempo.
      Tuning tuning;
      // The three tempos give speeds of 0.25, 1 and 4.
      tuning.transitionSpeed = tempo == 1.0f ? 1.0f : tempo * tempo;
      const std::vector<int16_t> out = Render(voice, phones, 1.0f, tuning);

      size_t expected = 0;
      for (const TimedPhone &p : phones) {
        const size_t start = expected;
        expected += p.duration;
        // A vowel sounds: a NaN or a dead filter would leave it silent.
        if (IsVowel(p.phoneme) && out.size() >= expected) {
          EXPECT_GT(Rms(out, start, expected), 300.0)
              << voice.name << " tempo " << tempo << " " << Info(p.phoneme).symbol;
        }
      }
      // This must stop the test on a mismatch: the extremes and the tail below are read through
      // iterators that need a full output.
      ASSERT_EQ(out.size(), expected) << voice.name;
      const auto [low, high] = std::minmax_element(out.begin(), out.end());
      // The bounds are strict, so a single sample held at the 16-bit limit, as clipping would
      // leave it, fails.
      EXPECT_GT(*low, -32767) << voice.name << " tempo " << tempo;
      EXPECT_LT(*high, 32767) << voice.name << " tempo " << tempo;
      // The final pause lasts 300 ms; the first 200 are left for the sound to ring out, and the
      // last 100 must be exactly zero.
      const size_t tail = Samples(100);
      EXPECT_TRUE(std::all_of(out.end() - tail, out.end(), [](int16_t s) { return s == 0; }))
          << voice.name << " tempo " << tempo;
    }
}

TEST(Synthesizer, SameInputGivesTheSameSamplesInAnotherObjectEvenSideBySide) {
  const VoiceSpec &voice = Voices()[0];
  const std::vector<TimedPhone> phones = {Phone(Phoneme::Pause, 50, 0), Phone(Phoneme::S, 110, 200),
                                          Phone(Phoneme::Aa, 180, 210), Phone(Phoneme::R, 60, 200),
                                          Phone(Phoneme::Ei, 190, 190), Phone(Phoneme::T, 80, 180),
                                          Phone(Phoneme::Pause, 100, 0)};
  const std::vector<int16_t> alone = Render(voice, phones);
  EXPECT_EQ(Render(voice, phones), alone);
  // Two channels interleaved phone by phone share nothing: each gives what it gives alone.
  Synthesizer a(voice, Tuning{}, 1.0f), b(voice, Tuning{}, 1.0f);
  // The two values already in outB shift its samples by two, which the comparisons below take into
  // account.
  std::vector<int16_t> outA, outB = {7, -7}; // Render appends to what is there
  for (size_t i = 0; i < phones.size(); ++i) {
    const TimedPhone *next = i + 1 < phones.size() ? &phones[i + 1] : nullptr;
    a.Render(phones[i], next, outA);
    b.Render(phones[i], next, outB);
  }
  EXPECT_EQ(outA, alone);
  ASSERT_EQ(outB.size(), alone.size() + 2);
  EXPECT_EQ(outB[0], 7);
  EXPECT_EQ(outB[1], -7);
  EXPECT_TRUE(std::equal(alone.begin(), alone.end(), outB.begin() + 2));
}

TEST(Synthesizer, VolumeScalesTheOutput) {
  const VoiceSpec &voice = Voices()[1];
  const std::vector<TimedPhone> phones = {
      Phone(Phoneme::Pause, 30, 0), Phone(Phoneme::Oo, 200, 110), Phone(Phoneme::Pause, 30, 0)};
  const std::vector<int16_t> full = Render(voice, phones, 1.0f);
  const std::vector<int16_t> half = Render(voice, phones, 0.5f);
  const std::vector<int16_t> none = Render(voice, phones, 0.0f);
  ASSERT_EQ(half.size(), full.size());
  // Each rendering is rounded to whole samples by itself: 101 may halve to 50 or 51, which doubled
  // is 1 off. The products are computed as int, so doubling can't overflow 16 bits.
  for (size_t i = 0; i < full.size(); ++i)
    ASSERT_LE(std::abs(2 * half[i] - full[i]), 2) << i;
  EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](int16_t s) { return s == 0; }));
  // Without this, an output of nothing but zeros would pass every check above.
  EXPECT_GT(Rms(full, 0, full.size()), 1000.0);
}

// The period of a voiced stretch by autocorrelation, in Hz.
double Pitch(const std::vector<int16_t> &s, size_t from, size_t to) {
  // Starting below zero lets silence, whose sums are 0, still choose the first lag, so the
  // division at the end has a divisor.
  double best = -1;
  int bestLag = 0;
  for (int lag = SampleRate / 400; lag <= SampleRate / 60; ++lag) {
    double sum = 0;
    // A longer lag has fewer products to add. For a steady tone the sum at two periods is thus
    // smaller than at one, which keeps the result from falling an octave too low.
    for (size_t i = from; i + lag < to; ++i)
      sum += double(s[i]) * s[i + lag];
    if (sum > best) {
      best = sum;
      bestLag = lag;
    }
  }
  return double(SampleRate) / bestLag;
}

TEST(Synthesizer, EachVoiceSpeaksAVowelAtTheGivenPitchAtAHealthyLevel) {
  for (const VoiceSpec &voice : Voices()) {
    const std::vector<TimedPhone> phones = {Phone(Phoneme::Pause, 50, 0),
                                            Phone(Phoneme::A, 300, voice.medianPitch),
                                            Phone(Phoneme::Pause, 50, 0)};
    const std::vector<int16_t> out = Render(voice, phones);
    // The vowel runs from 50 to 350 ms, so this window avoids both its onset and its end.
    const size_t from = Samples(150), to = Samples(300);
    EXPECT_NEAR(Pitch(out, from, to), voice.medianPitch, 0.05 * voice.medianPitch) << voice.name;
    const double rms = Rms(out, from, to);
    EXPECT_GT(rms, 2000.0) << voice.name;
    EXPECT_LT(rms, 12000.0) << voice.name;
  }
}

TEST(Synthesizer, FricativesHaveTheirNoiseWherePlaceSetsIt) {
  const VoiceSpec &voice = Voices()[1];
  auto crossing = [&voice](Phoneme fricative) {
    const std::vector<TimedPhone> phones = {Phone(Phoneme::Pause, 50, 0),
                                            Phone(fricative, 200, voice.medianPitch),
                                            Phone(Phoneme::Pause, 50, 0)};
    const std::vector<int16_t> out = Render(voice, phones);
    // The fricative lies between 50 and 250 ms and its middle is measured. The level is checked
    // first, since a crossing rate says nothing about a near-silent stretch.
    EXPECT_GT(Rms(out, Samples(100), Samples(200)), 200.0) << Info(fricative).symbol;
    return CrossingRate(out, Samples(100), Samples(200));
  };
  const double s = crossing(Phoneme::S), sh = crossing(Phoneme::Sh), x = crossing(Phoneme::X);
  EXPECT_GT(s, 1.3 * sh);
  EXPECT_GT(sh, 1.2 * x);
}

TEST(Synthesizer, TransitionsHaveNoSteps) {
  // Across the joints of a voiced sentence the waveform moves no faster than inside vowels.
  const VoiceSpec &voice = Voices()[3];
  const Phoneme sequence[] = {Phoneme::Aa, Phoneme::L,  Phoneme::Ii, Phoneme::M, Phoneme::Oo,
                              Phoneme::J,  Phoneme::Au, Phoneme::N,  Phoneme::E, Phoneme::W,
                              Phoneme::Ui, Phoneme::R,  Phoneme::A};
  std::vector<TimedPhone> phones = {Phone(Phoneme::Pause, 50, 0)};
  for (Phoneme p : sequence)
    phones.push_back(Phone(p, InherentDuration(p), voice.medianPitch));
  phones.push_back(Phone(Phoneme::Pause, 100, 0));
  const std::vector<int16_t> out = Render(voice, phones);
  int steadiest = 0; // the largest step inside the first vowel's middle
  for (size_t i = Samples(100); i < Samples(180); ++i)
    steadiest = std::max(steadiest, std::abs(out[i] - out[i - 1]));
  int largest = 0;
  // This range includes the vowel's middle, so the largest step is at least the steadiest one;
  // joints may reach just under twice that. The edges of the pauses count too.
  for (size_t i = 1; i < out.size(); ++i)
    largest = std::max(largest, std::abs(out[i] - out[i - 1]));
  EXPECT_LT(largest, 2 * steadiest);
}

// The level (dB) of the strongest component between low and high Hz in a Hann window of 1024
// samples from the given sample on, by a plain DFT every 10 Hz.
double PeakDb(const std::vector<int16_t> &s, size_t from, double low, double high) {
  // The caller must leave 1024 samples after the starting one. The result has no reference level,
  // so only differences between two calls mean anything.
  constexpr int N = 1024;
  double best = 0;
  for (double f = low; f <= high; f += 10) {
    double re = 0, im = 0;
    for (int n = 0; n < N; ++n) {
      // The window's smooth ends keep the strong low harmonics from leaking into the high bands,
      // where levels some 60 dB lower are to be measured.
      const double w = 0.5 - 0.5 * std::cos(2 * M_PI * n / N);
      const double phase = 2 * M_PI * f * n / SampleRate;
      re += w * s[from + n] * std::cos(phase);
      im -= w * s[from + n] * std::sin(phase);
    }
    best = std::max(best, re * re + im * im);
  }
  // The small addend keeps the logarithm finite for silence, which gives -90 dB.
  return 10 * std::log10(best + 1e-9);
}

TEST(Synthesizer, VowelsOfEveryVoiceGoOnAboveFiveKilohertzAndFallThere) {
  // A natural vowel's spectrum reaches on above F5, some 60 dB below its first formant's
  // harmonic, and falls with frequency there; five cascade poles alone leave 80 dB and more.
  for (const VoiceSpec &voice : Voices()) {
    const std::vector<TimedPhone> phones = {Phone(Phoneme::Pause, 50, 0),
                                            Phone(Phoneme::Aa, 300, voice.medianPitch),
                                            Phone(Phoneme::Pause, 50, 0)};
    const std::vector<int16_t> out = Render(voice, phones);
    const size_t from = Samples(150);
    const double a1 = PeakDb(out, from, 500, 1300);
    const double high = PeakDb(out, from, 5000, 8000);
    // With the first band at 120 dB, the high one must lie between 55 and 80.
    EXPECT_GT(high, a1 - 65) << voice.name;
    EXPECT_LT(high, a1 - 40) << voice.name;
    EXPECT_GT(PeakDb(out, from, 3600, 4500), PeakDb(out, from, 5600, 7100) + 3) << voice.name;
  }
}

TEST(Synthesizer, VoicingStopsWhereAVoicelessFricativeBegins) {
  // The glottis opens as the constriction forms: from 2 ms into an s the voice is gone, not
  // fading out under the frication, and it comes back only once the s is over.
  for (const VoiceSpec &voice : Voices()) {
    const std::vector<TimedPhone> phones = {
        Phone(Phoneme::Pause, 50, 0), Phone(Phoneme::Aa, 200, voice.medianPitch),
        Phone(Phoneme::S, 150, voice.medianPitch), Phone(Phoneme::Aa, 200, voice.medianPitch),
        Phone(Phoneme::Pause, 50, 0)};
    const std::vector<int16_t> out = Render(voice, phones);
    // Below 1 kHz: a moving average of 22 samples, twice (the s's noise has little there).
    std::vector<double> low(out.begin(), out.end());
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<double> smoothed(low.size(), 0.0);
      double sum = 0;
      for (size_t i = 0; i < low.size(); ++i) {
        // A running sum: the new sample enters and the one 22 back leaves. Each pass delays the
        // signal by 10.5 samples, 21 in all, which is part of why the windows below start a little
        // after the joint.
        sum += low[i] - (i >= 22 ? low[i - 22] : 0.0);
        smoothed[i] = sum / 22;
      }
      low.swap(smoothed);
    }
    auto rms = [&low](float fromMs, float toMs) {
      double sum = 0;
      for (size_t i = Samples(fromMs); i < Samples(toMs); ++i)
        sum += low[i] * low[i];
      return std::sqrt(sum / (Samples(toMs) - Samples(fromMs)));
    };
    // The s lasts from 250 to 400 ms. The windows are the middle of the first vowel, 5 ms starting
    // 2 ms into the s, and its last 5 ms; a tenth of the vowel's level is 20 dB down.
    const double vowel = rms(150, 230), intoS = rms(252, 257), outOfS = rms(395, 400);
    EXPECT_LT(intoS, 0.1 * vowel) << voice.name;
    EXPECT_LT(outOfS, 0.1 * vowel) << voice.name;
  }
}

TEST(PhoneTargets, EveryRowIsOrderedAndEveryDurationHasRoom) {
  for (int p = 0; p < PhonemeCount; ++p) {
    const Phoneme phoneme = static_cast<Phoneme>(p);
    const PhoneTarget &t = Target(phoneme);
    const char *symbol = Info(phoneme).symbol;
    EXPECT_GT(MinimumDuration(phoneme), 0) << symbol;
    EXPECT_LT(MinimumDuration(phoneme), InherentDuration(phoneme)) << symbol;
    for (int i = 1; i < FormantCount; ++i)
      EXPECT_LT(t.formant[i - 1], t.formant[i]) << symbol << " F" << i + 1;
    // The highest formant must stay below half the sample rate even when raised by a fifth.
    EXPECT_LT(t.formant[FormantCount - 1] * 1.2f, SampleRate / 2.0f) << symbol;
    // Rows with 0 in the first female value are left out of this check.
    if (t.female[0] > 0) {
      EXPECT_TRUE(t.female[0] < t.female[1] && t.female[1] < t.female[2]) << symbol;
    }
    if (Info(phoneme).phoneClass == PhoneClass::Diphthong) {
      EXPECT_GT(t.offglide[0], 0) << symbol;
    }
    if (Info(phoneme).phoneClass == PhoneClass::Plosive) {
      EXPECT_LE(t.burstMs, t.releaseMs) << symbol;
    }
  }
}

} // namespace
} // namespace vocanto

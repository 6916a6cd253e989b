/*
 * Runs the two-pole filter and its inverse on real signals and compares the result with theory.
 * Sines are filtered and their RMS ratio is held against a gain worked out separately, against the
 * class's own Gain, or against landmarks such as the half-power points. The other tests look at
 * output samples for an impulse, an alternating signal and pseudo-random noise.
 */
#include "vocanto/core/synthesis/Resonator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace vocanto {
namespace {

constexpr double Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

// The steady-state gain of a filter for a sine, measured by running it (RMS out / RMS in).
template <class Filter> double MeasuredGain(Filter filter, double frequency) {
  // The filter comes in by value, so the caller's object keeps its state. Reset may clear only the
  // history: the coefficients set by the caller are what is being measured.
  filter.Reset();
  // 8820 samples are 0.4 s, so 300 Hz fits 120 whole periods. The 6000 before them let the
  // transient die: at 50 Hz bandwidth it has decayed by about e^-43.
  constexpr int Settle = 6000, Measure = 8820; // the measurement spans whole periods enough
  double in = 0, out = 0;
  for (int n = 0; n < Settle + Measure; ++n) {
    const float x = static_cast<float>(std::sin(2 * Pi * frequency * n / Rate));
    const float y = filter.Process(x);
    if (n >= Settle) {
      in += double(x) * x;
      out += double(y) * y;
    }
  }
  return std::sqrt(out / in);
}

// Klatt's resonator written out once more, as the reference: |A / (1 - B z^-1 - C z^-2)|.
double KlattGain(double f, double bw, double at) {
  const double c = -std::exp(-2 * Pi * bw / Rate);
  const double b = 2 * std::exp(-Pi * bw / Rate) * std::cos(2 * Pi * f / Rate);
  const std::complex<double> z1 = std::polar(1.0, -2 * Pi * at / Rate);
  // The numerator 1 - b - c equals the denominator at 0 Hz, where z1 is 1, which fixes the gain
  // there at one.
  return (1 - b - c) / std::abs(1.0 - b * z1 - c * z1 * z1);
}

struct Formant {
  float frequency, bandwidth;
};
constexpr Formant Formants[] = {{300, 50},   {500, 80},   {1200, 100},
                                {2500, 150}, {3500, 250}, {5000, 400}};

TEST(Resonator, GainAtCentreFollowsKlattsFormulaAndIsOneAtZeroHz) {
  for (const Formant &f : Formants) {
    Resonator r;
    r.Set(f.frequency, f.bandwidth, Rate);
    const double expected = KlattGain(f.frequency, f.bandwidth, f.frequency);
    EXPECT_NEAR(MeasuredGain(r, f.frequency), expected, 0.01 * expected) << f.frequency;
    EXPECT_NEAR(r.Gain(f.frequency, Rate), expected, 1e-3 * expected) << f.frequency;
    EXPECT_NEAR(r.Gain(0, Rate), 1.0, 1e-3) << f.frequency;
  }
}

TEST(Resonator, HalfPowerPointsLieBandwidthApart) {
  for (const Formant &f : Formants) {
    Resonator r;
    r.Set(f.frequency, f.bandwidth, Rate);
    const double peak = MeasuredGain(r, f.frequency);
    for (double edge : {f.frequency - f.bandwidth / 2, f.frequency + f.bandwidth / 2})
      EXPECT_NEAR(MeasuredGain(r, edge) / peak, std::sqrt(0.5), 0.04)
          << f.frequency << " Hz at " << edge;
  }
}

TEST(Resonator, UnitPeakHasGainOneAtItsFrequency) {
  for (const Formant &f : Formants) {
    Resonator r;
    r.SetUnitPeak(f.frequency, f.bandwidth, Rate);
    EXPECT_NEAR(MeasuredGain(r, f.frequency), 1.0, 0.01) << f.frequency;
  }
}

TEST(Resonator, NewCoefficientsKeepTheState) {
  Resonator moved, untouched;
  moved.Set(700, 90, Rate);
  untouched.Set(700, 90, Rate);
  for (int n = 0; n < 100; ++n) {
    const float x = n == 0 ? 1.0f : 0.0f;
    // Setting before every sample makes a cleared history visible: the impulse's ringing would
    // stop after n = 0.
    moved.Set(700, 90, Rate); // what a new frame with the same targets does
    ASSERT_EQ(moved.Process(x), untouched.Process(x)) << n;
  }
}

TEST(Resonator, FrequencyAtOrAboveNyquistStaysStable) {
  for (float frequency : {11025.0f, 15000.0f}) {
    Resonator r;
    r.Set(frequency, 200, Rate);
    float peak = 0;
    // Alternating signs are a tone at exactly half the rate, 11025 Hz, where the first resonator
    // is centred.
    for (int n = 0; n < 20000; ++n)
      peak = std::max(peak, std::fabs(r.Process(n % 2 ? 1.0f : -1.0f)));
    EXPECT_TRUE(std::isfinite(peak));
    EXPECT_LT(peak, 1e4f);
  }
}

TEST(Antiresonator, PutsItsZeroAtItsFrequency) {
  for (const Formant &f : Formants) {
    Antiresonator z;
    z.Set(f.frequency, f.bandwidth, Rate);
    EXPECT_NEAR(z.Gain(0, Rate), 1.0, 1e-3);
    // The deepest point of the response is at the zero's frequency, far below 0 Hz's gain.
    const double atZero = MeasuredGain(z, f.frequency);
    // The 300 Hz row is the tightest: its resonator peaks near 6, so the inverse falls to about
    // 0.17.
    EXPECT_LT(atZero, 0.2) << f.frequency;
    for (double away : {f.frequency - f.bandwidth, f.frequency + f.bandwidth})
      EXPECT_GT(MeasuredGain(z, away), atZero * 1.2) << f.frequency << " Hz at " << away;
  }
}

TEST(Antiresonator, UndoesTheResonatorOfTheSameFormant) {
  Resonator r;
  Antiresonator z;
  r.Set(1000, 120, Rate);
  z.Set(1000, 120, Rate);
  uint32_t seed = 1;
  for (int n = 0; n < 2000; ++n) {
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, and dividing by 2^24 gives values from -0.5 up to but
    // not including 0.5.
    const float x = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
    ASSERT_NEAR(z.Process(r.Process(x)), x, 1e-3f) << n;
  }
}

} // namespace
} // namespace vocanto

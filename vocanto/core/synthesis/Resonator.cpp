/*
 * Turns a formant's frequency and bandwidth into filter coefficients, and measures the response
 * they give. Both filter types derive their values from one shared formula: the resonator uses
 * them directly or rescales its input gain, and the antiresonator inverts them. Each setter first
 * compares the request with the last one, so the exponential and cosine run only on a change. The
 * sample history is left alone throughout.
 */
#include "vocanto/core/synthesis/Resonator.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace vocanto {

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Coefficients {
  double a, b, c;
};

Coefficients ResonatorCoefficients(float frequency, float bandwidth, float sampleRate) {
  const float f = std::clamp(frequency, 0.0f, 0.49f * sampleRate);
  const float bw = std::max(bandwidth, 1.0f);
  // The pole radius r = exp(-pi BW T): C = -r^2 (float is plenty; this runs every frame).
  const float r = std::exp(-static_cast<float>(Pi) * bw / sampleRate);
  const float b = 2.0f * r * std::cos(2.0f * static_cast<float>(Pi) * f / sampleRate);
  const float c = -r * r;
  // A is a small remainder of larger terms, so the subtraction is done in double: 500 Hz and 50 Hz
  // at 22050 give B = 1.9657, C = -0.9859 and A = 0.0202.
  return {1.0 - b - c, b, c};
}

// |1 - B z^-1 - C z^-2| on the unit circle.
double Denominator(double b, double c, double frequency, double sampleRate) {
  const std::complex<double> z1 = std::polar(1.0, -2.0 * Pi * frequency / sampleRate);
  return std::abs(1.0 - b * z1 - c * z1 * z1);
}

} // namespace

// False also means the new request is already stored, so the caller must recompute the
// coefficients at once. The mode belongs to the key because both setters share a_ but scale it
// differently.
bool Resonator::Unchanged(float frequency, float bandwidth, bool unitPeak) {
  if (frequency == frequency_ && bandwidth == bandwidth_ && unitPeak == unitPeak_)
    return true;
  frequency_ = frequency;
  bandwidth_ = bandwidth;
  unitPeak_ = unitPeak;
  return false;
}

void Resonator::Set(float frequency, float bandwidth, float sampleRate) {
  if (Unchanged(frequency, bandwidth, false))
    return;
  const Coefficients k = ResonatorCoefficients(frequency, bandwidth, sampleRate);
  a_ = static_cast<float>(k.a);
  b_ = static_cast<float>(k.b);
  c_ = static_cast<float>(k.c);
}

void Resonator::SetUnitPeak(float frequency, float bandwidth, float sampleRate) {
  if (Unchanged(frequency, bandwidth, true))
    return;
  const Coefficients k = ResonatorCoefficients(frequency, bandwidth, sampleRate);
  b_ = static_cast<float>(k.b);
  c_ = static_cast<float>(k.c);
  // A = |1 - B e^-jw - C e^-2jw| at the centre, in float: this runs every frame too.
  const float w =
      2.0f * static_cast<float>(Pi) * std::min(frequency, 0.49f * sampleRate) / sampleRate;
  const float cosw = std::cos(w), sinw = std::sin(w);
  // The double-angle identities supply cos 2w and sin 2w, saving two more trigonometric calls.
  const float re = 1.0f - b_ * cosw - c_ * (2.0f * cosw * cosw - 1.0f);
  const float im = b_ * sinw + c_ * 2.0f * sinw * cosw;
  a_ = std::sqrt(re * re + im * im);
}

double Resonator::Gain(double frequency, double sampleRate) const {
  return std::abs(a_) / Denominator(b_, c_, frequency, sampleRate);
}

void Antiresonator::Set(float frequency, float bandwidth, float sampleRate) {
  if (frequency == frequency_ && bandwidth == bandwidth_)
    return;
  frequency_ = frequency;
  bandwidth_ = bandwidth;
  const Coefficients k = ResonatorCoefficients(frequency, bandwidth, sampleRate);
  // Dividing by A makes the three taps sum to (1 - B - C) / A = 1, the gain at 0 Hz.
  a_ = static_cast<float>(1.0 / k.a);
  b_ = static_cast<float>(-k.b / k.a);
  c_ = static_cast<float>(-k.c / k.a);
}

double Antiresonator::Gain(double frequency, double sampleRate) const {
  const std::complex<double> z1 = std::polar(1.0, -2.0 * Pi * frequency / sampleRate);
  return std::abs(static_cast<double>(a_) + static_cast<double>(b_) * z1 +
                  static_cast<double>(c_) * z1 * z1);
}

} // namespace vocanto

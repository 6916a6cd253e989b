/*
 * Computes the coefficients of second-order filters from a frequency and bandwidth in Hz, and
 * their gain at a given frequency. Resonator and Antiresonator share one formula; the second
 * inverts it, so it dips where the first peaks. Their setters return early when the arguments
 * repeat.
 */
#include "vocanto/core/Resonator.h"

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
  const double nyquist = 0.5 * sampleRate;
  // Keeps the centre below half the sample rate: at 22050 Hz the highest is 10804.5 Hz.
  const double f = std::clamp(static_cast<double>(frequency), 0.0, nyquist * 0.98);
  // The 1 Hz floor keeps the pole radius exp(-Pi * bw * t) below 1, so the filter is stable and a,
  // by which Antiresonator::Set divides, stays above 0.
  const double bw = std::max(static_cast<double>(bandwidth), 1.0);
  const double t = 1.0 / sampleRate;
  const double c = -std::exp(-2.0 * Pi * bw * t);
  const double b = 2.0 * std::exp(-Pi * bw * t) * std::cos(2.0 * Pi * f * t);
  return {1.0 - b - c, b, c};
}

// |1 - B z^-1 - C z^-2| on the unit circle.
double Denominator(double b, double c, double frequency, double sampleRate) {
  const std::complex<double> z1 = std::polar(1.0, -2.0 * Pi * frequency / sampleRate);
  return std::abs(1.0 - b * z1 - c * z1 * z1);
}

} // namespace

// Stores the new arguments when they differ, so a caller that gets false must compute the
// coefficients. The sample rate is not compared: an object must keep to one rate.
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
  const double f = std::min(static_cast<double>(frequency), 0.49 * sampleRate);
  // Makes the gain 1 at f, where Set makes it 1 at 0 Hz (a = 1 - b - c).
  a_ = static_cast<float>(Denominator(k.b, k.c, f, sampleRate));
  b_ = static_cast<float>(k.b);
  c_ = static_cast<float>(k.c);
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

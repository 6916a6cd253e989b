// Second-order digital resonator and antiresonator (Klatt 1980, JASA 67): the building blocks of
// the cascade and parallel branches. Coefficients follow frequency and bandwidth and may change
// between frames; the two samples of state run on, so a moving formant does not click.
#pragma once

namespace vocanto {

// y[n] = A x[n] + B y[n-1] + C y[n-2], with
//   C = -exp(-2 pi BW T),  B = 2 exp(-pi BW T) cos(2 pi F T),  A = 1 - B - C
// so the gain at 0 Hz is 1 and the peak sits at F with -3 dB points near F +- BW/2.
class Resonator {
public:
  // Frequencies at or above Nyquist are clamped just below it; bandwidths to at least 1 Hz.
  // Setting the values already set costs nothing (steady stretches between transitions); an
  // object serves one sample rate.
  void Set(float frequency, float bandwidth, float sampleRate);
  // As Set, then the gain scaled so that the response at frequency is 1 (the parallel branch,
  // where each formant's amplitude is given by itself).
  void SetUnitPeak(float frequency, float bandwidth, float sampleRate);

  float Process(float x) {
    float y = a_ * x + b_ * y1_ + c_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }
  void Reset() { y1_ = y2_ = 0.0f; }
  // Snaps a decayed tail to zero before it turns into slow denormals; once per frame is enough,
  // as no resonance decays from 1e-15 to the denormal range within a frame.
  void Flush() {
    if (y1_ > -1e-15f && y1_ < 1e-15f && y2_ > -1e-15f && y2_ < 1e-15f)
      y1_ = y2_ = 0.0f;
  }

  // The magnitude of the response at frequency (Hz), from the current coefficients.
  double Gain(double frequency, double sampleRate) const;

private:
  bool Unchanged(float frequency, float bandwidth, bool unitPeak);

  float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f;
  float y1_ = 0.0f, y2_ = 0.0f;
  float frequency_ = -1.0f, bandwidth_ = -1.0f; // what the coefficients were made from
  bool unitPeak_ = false;
};

// The inverse of a resonator: y[n] = A' x[n] + B' x[n-1] + C' x[n-2], with A' = 1/A, B' = -B/A,
// C' = -C/A of the resonator at the same frequency and bandwidth: a zero pair at F, gain 1 at 0 Hz.
class Antiresonator {
public:
  void Set(float frequency, float bandwidth, float sampleRate);

  float Process(float x) {
    float y = a_ * x + b_ * x1_ + c_ * x2_;
    x2_ = x1_;
    x1_ = x;
    return y;
  }
  void Reset() { x1_ = x2_ = 0.0f; }

  double Gain(double frequency, double sampleRate) const;

private:
  float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f;
  float x1_ = 0.0f, x2_ = 0.0f;
  float frequency_ = -1.0f, bandwidth_ = -1.0f;
};

} // namespace vocanto

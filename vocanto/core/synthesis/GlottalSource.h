// The voicing source of one channel, after KLGLOTT88 (Klatt & Klatt 1990, JASA 87): per period
// the glottal flow U = x^2 - x^3 over the open phase (x from 0 to 1), zero while the folds are
// closed. We emit its derivative, x (2 - 3x), which includes the lip radiation: it rises, falls
// and ends in the sharp closure that excites the vocal tract once a period; each sample is the
// flow's change over that sample, so the closure keeps its exact time between samples. A one-pole
// low-pass adds the voice's spectral tilt. Jitter and shimmer perturb each period a little.
#pragma once

#include "vocanto/core/synthesis/Noise.h"
#include "vocanto/core/synthesis/Voices.h"

#include <algorithm>

namespace vocanto {

class GlottalSource {
public:
  explicit GlottalSource(const VoiceSpec &voice);

  // The next sample of the tilted flow derivative, peak about 1, at f0 Hz (the pitch is read at
  // each period's start; a non-positive f0 keeps the last one).
  float Next(float f0, Noise &noise) {
    if (position_ >= period_) {
      const float jitterDraw = noise.Uniform(), shimmerDraw = noise.Uniform();
      StartPeriod(f0, jitterDraw, shimmerDraw);
    }
    // The flow's change over this sample, not the derivative at its start: the closure then
    // falls between samples where it belongs, and its timing and strength do not jump by a
    // sample from one period to the next (a jitter and shimmer of the sampling, not the voice).
    float flowDerivative = 0.0f;
    open_ = position_ < openLength_;
    if (open_) {
      const float x0 = position_ * inverseOpen_;
      const float x1 = std::min((position_ + 1.0f) * inverseOpen_, 1.0f);
      flowDerivative = amplitude_ * openLength_ * (Flow(x1) - Flow(x0));
    }
    position_ += 1.0f;
    tiltState_ = (1.0f - tiltPole_) * flowDerivative + tiltPole_ * tiltState_;
    return tiltState_;
  }
  // Snaps the tilt filter's decayed tail to zero (once per frame, against denormals).
  void Flush() {
    if (tiltState_ > -1e-15f && tiltState_ < 1e-15f)
      tiltState_ = 0.0f;
  }

  // The weight of turbulence noise at this moment of the cycle: full while the glottis is open,
  // less while it is closed (breathiness and voiced frication are pulsed, not steady).
  float NoiseGate() const { return open_ ? 1.0f : 0.35f; }

private:
  static float Flow(float x) { return x * x * (1.0f - x); }
  void StartPeriod(float f0, float jitterDraw, float shimmerDraw);

  float openQuotient_;
  float jitter_;
  float shimmer_;
  float tiltPole_; // coefficient of the one-pole low-pass for the spectral tilt

  float f0_ = 100.0f;
  float position_ = 0.0f;   // samples into the current period
  float period_ = 0.0f;     // samples
  float openLength_ = 0.0f; // samples of the open phase
  float inverseOpen_ = 0.0f;
  float amplitude_ = 1.0f;
  float drift_ = 0.0f; // the jitter's smoothed random walk, about -1 to 1
  bool open_ = false;
  float tiltState_ = 0.0f;
};

} // namespace vocanto

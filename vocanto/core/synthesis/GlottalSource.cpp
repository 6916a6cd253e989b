#include "vocanto/core/synthesis/GlottalSource.h"

#include "vocanto/core/Speech.h"

#include <algorithm>
#include <cmath>

namespace vocanto {

namespace {

// The pole a of y[n] = (1 - a) x[n] + a y[n-1] whose response at 3 kHz is tiltDb below 0 Hz.
float TiltPole(float tiltDb) {
  if (tiltDb <= 0.0f)
    return 0.0f;
  const double g2 = std::pow(10.0, -tiltDb / 10.0);
  const double cosw = std::cos(2.0 * 3.14159265358979323846 * 3000.0 / SampleRate);
  // (1 - a)^2 = g2 (1 - 2 a cosw + a^2), the root inside the unit circle.
  const double p = 1.0 - g2 * cosw, q = 1.0 - g2;
  return static_cast<float>((p - std::sqrt(p * p - q * q)) / q);
}

} // namespace

GlottalSource::GlottalSource(const VoiceSpec &voice)
    : openQuotient_(std::clamp(voice.openQuotient, 0.2f, 0.9f)), jitter_(voice.jitter),
      shimmer_(voice.shimmer), tiltPole_(TiltPole(voice.spectralTilt)), f0_(voice.medianPitch) {}

void GlottalSource::StartPeriod(float f0, float jitterDraw, float shimmerDraw) {
  if (f0 > 0.0f)
    f0_ = std::clamp(f0, 40.0f, 600.0f);
  position_ = std::max(0.0f, position_ - period_);
  // Jitter drifts from period to period rather than jumping: a smoothed random walk.
  drift_ = 0.75f * drift_ + 0.5f * jitterDraw;
  period_ = SampleRate / f0_ * (1.0f + jitter_ * drift_);
  openLength_ = openQuotient_ * period_;
  inverseOpen_ = 1.0f / openLength_;
  amplitude_ = 1.0f + shimmer_ * shimmerDraw;
}

} // namespace vocanto

#include "vocanto/core/synthesis/GlottalSource.h"

#include "vocanto/core/Speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vocanto {
namespace {

// A period that is no whole number of samples puts each closure at another point between two
// samples. Without jitter or shimmer every period must still carry nearly the same energy: a
// source that samples the closure's edge where it happens to fall gives each period a share of
// it 5 to 11 % apart, a jitter and shimmer of its own; one that integrates the flow over each
// sample stays within 3 %.
TEST(GlottalSource, PeriodsBetweenSamplesCarryTheSameEnergy) {
  for (float f0 : {97.3f, 131.7f, 211.9f}) {
    VoiceSpec voice = Voices()[0];
    voice.jitter = voice.shimmer = 0;
    voice.spectralTilt = 0;
    GlottalSource source(voice);
    Noise noise;
    const float period = SampleRate / f0;
    std::vector<double> energies;
    double energy = 0, elapsed = 0;
    for (int n = 0; n < 40 * static_cast<int>(period); ++n) {
      const float v = source.Next(f0, noise);
      energy += double(v) * v;
      if (++elapsed >= period) {
        elapsed -= period;
        energies.push_back(energy);
        energy = 0;
      }
    }
    energies.erase(energies.begin(), energies.begin() + 2); // the first periods settle
    const auto [low, high] = std::minmax_element(energies.begin(), energies.end());
    EXPECT_LT((*high - *low) / *high, 0.035) << f0;
  }
}

} // namespace
} // namespace vocanto

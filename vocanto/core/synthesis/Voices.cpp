#include "vocanto/core/synthesis/Voices.h"

namespace vocanto {

const std::vector<VoiceSpec> &Voices() {
  // Two women, two men, each pair at least 10 % apart in median pitch. The women's formant
  // scale of about 1.17 selects the women's vowel targets; the men's near 1.0 the men's. A
  // woman's voice that seldom goes below 180 Hz leaves the 160 Hz band of read speech empty:
  // Femke's median stays near 200.
  static const std::vector<VoiceSpec> voices = {
      //  name    sex          f0   range scale tempo breath OQ   tilt jitter shimmer
      {"Femke", Sex::Female, 203.0f, 4.0f, 1.17f, 1.0f, 0.05f, 0.60f, 3.0f, 0.006f, 0.015f},
      {"Daan", Sex::Male, 115.0f, 3.5f, 1.00f, 1.0f, 0.05f, 0.50f, 1.5f, 0.006f, 0.015f},
      {"Sanne", Sex::Female, 180.0f, 4.5f, 1.16f, 0.98f, 0.05f, 0.70f, 7.0f, 0.006f, 0.015f},
      {"Joost", Sex::Male, 97.0f, 3.0f, 0.97f, 0.98f, 0.02f, 0.36f, 0.5f, 0.006f, 0.02f},
  };
  return voices;
}

const VoiceSpec *FindVoice(std::string_view name) {
  for (const VoiceSpec &voice : Voices())
    if (name == voice.name)
      return &voice;
  return nullptr;
}

} // namespace vocanto

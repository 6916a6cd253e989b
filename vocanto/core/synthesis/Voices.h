// The built-in voices: read-only data, shared by all channels.
#pragma once

#include <string_view>
#include <vector>

namespace vocanto {

enum class Sex : char { Male = 'm', Female = 'f' };

struct VoiceSpec {
  const char *name; // Windows-1252, at most 100 characters
  Sex sex;
  float medianPitch;  // Hz
  float pitchRange;   // semitones: size of an accent
  float formantScale; // vocal tract: formant frequencies times this
  float tempo;        // speaking rate factor
  float breathiness;  // 0 (none) to 1: aspiration noise mixed into voicing
  float openQuotient; // 0.3 (tense) to 0.8 (lax): open phase of the glottal cycle
  float spectralTilt; // dB of extra fall at 3 kHz
  float jitter;       // relative f0 perturbation per period
  float shimmer;      // relative amplitude perturbation per period
};

// The voices in the order the program shows them.
const std::vector<VoiceSpec> &Voices();
// The voice of that name (exact match), or null.
const VoiceSpec *FindVoice(std::string_view name);

} // namespace vocanto

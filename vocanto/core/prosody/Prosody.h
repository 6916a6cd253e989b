// Prosody: phrases with phones to timed phones with pitch, per voice and tempo.
//
// Durations follow Klatt's (1979) model: each phone has an inherent and a minimum length, and
// context rules multiply the part above the minimum (stress, position in the phrase and word,
// clusters). Pitch follows the Dutch intonation model of 't Hart, Collier and Cohen (1990): a
// declining baseline per phrase, an accent-lending rise on the first accentable word and a fall
// on the last (the "hat pattern"), a final fall for statements and a final rise for questions
// (a question that opens with a question word falls, as a statement does).
#pragma once

#include "vocanto/core/Options.h"
#include "vocanto/core/Speech.h"
#include "vocanto/core/synthesis/Voices.h"

#include <vector>

namespace vocanto {

// Pauses at phrase boundaries, in milliseconds at tempo 1.0.
float BoundaryPauseMs(Boundary boundary);

class Prosody {
public:
  Prosody(const VoiceSpec &voice, const SoundOptions &sound, const Tuning &tuning);

  // Appends the phrase's phones, then the pause of its boundary, to out. A phrase without
  // phones adds nothing.
  void Apply(const Phrase &phrase, std::vector<TimedPhone> &out) const;

private:
  VoiceSpec voice_;
  float tempo_;       // the channel's rate times the voice's
  float rangeScale_;  // Tuning::pitchRange
  float accentScale_; // Tuning::accentStrength
};

} // namespace vocanto

// Prosody: phrases with phones to timed phones with pitch, per voice and tempo.
//
// Durations follow Klatt's (1979) model: each phone has an inherent and a minimum length, and
// context rules multiply the part above the minimum (stress, position in the phrase and word,
// clusters), and a phrase's end lengthens before its pause. Pitch follows the Dutch intonation
// model of 't Hart, Collier and Cohen (1990): a declining baseline per phrase, a rise and a fall
// of standard size on each accented word, and at the phrase's end its boundary: the fall of a
// statement, the rise of a question (a question that opens with a question word falls, as a
// statement does), a rise before a comma, where more is to come.
#pragma once

#include "vocanto/core/Options.h"
#include "vocanto/core/Speech.h"
#include "vocanto/core/prosody/Accents.h"
#include "vocanto/core/synthesis/Voices.h"

#include <vector>

namespace vocanto {

// Pauses at phrase boundaries, in milliseconds at tempo 1.0.
float BoundaryPauseMs(Boundary boundary);

class Prosody {
public:
  Prosody(const VoiceSpec &voice, const SoundOptions &sound, const Tuning &tuning);

  // Appends the phrase's phones, then the pause of its boundary, to out. A phrase without
  // phones adds nothing. Phrases are given in the order of the text: a word said in an earlier
  // phrase is no news and carries no accent.
  void Apply(const Phrase &phrase, std::vector<TimedPhone> &out);

private:
  VoiceSpec voice_;
  float tempo_;       // the channel's rate times the voice's
  float rangeScale_;  // Tuning::pitchRange
  float accentScale_; // Tuning::accentStrength
  AccentChoice accentChoice_;
};

} // namespace vocanto

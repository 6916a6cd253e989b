// Prosody: phrases with phones to timed phones with pitch, per voice and tempo.
#pragma once

#include "vocanto/core/Options.h"
#include "vocanto/core/Speech.h"
#include "vocanto/core/Voices.h"

#include <vector>

namespace vocanto {

class Prosody {
public:
  Prosody(const VoiceSpec &voice, const SoundOptions &sound, const Tuning &tuning);

  // Appends the phrase's phones, then the pause of its boundary, to out.
  void Apply(const Phrase &phrase, std::vector<TimedPhone> &out) const;
};

} // namespace vocanto

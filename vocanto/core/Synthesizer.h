// The formant synthesiser of one channel: timed phones to 16-bit samples at 22050 Hz.
// All its state lives in the object; the tables it reads are shared and read-only.
#pragma once

#include "vocanto/core/Options.h"
#include "vocanto/core/Speech.h"
#include "vocanto/core/Voices.h"

#include <cstdint>
#include <vector>

namespace vocanto {

class Synthesizer {
public:
  Synthesizer(const VoiceSpec &voice, const Tuning &tuning, float volume);

  // Appends exactly phone.duration samples for the phone to out. next is the phone that follows
  // (its targets shape the transition at the end), or null at the end of the text. The filter
  // state runs on from one call to the next, so the audio of a text is the same whichever way
  // it is cut into blocks.
  void Render(const TimedPhone &phone, const TimedPhone *next, std::vector<int16_t> &out);
};

} // namespace vocanto

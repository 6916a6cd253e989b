// A channel: one voice speaking one text, block by block. It holds all the state of its
// stages, so several channels run side by side without touching each other.
#pragma once

#include "vocanto/core/Options.h"
#include "vocanto/core/Pronouncer.h"
#include "vocanto/core/Speech.h"
#include "vocanto/core/Voices.h"

#include <cstddef>
#include <cstdint>

namespace vocanto {

struct Block {
  const int16_t *samples = nullptr; // valid until the next call on the channel
  uint32_t size = 0;                // samples
  Stretch stretch;                  // a word's stretch with its first block, else length 0
};

struct ChannelSettings {
  ReadingOptions reading;
  SoundOptions sound;
  Tuning tuning;
  const UserLexicon *lexicon = nullptr; // must outlive the channel; not changed while it speaks
};

class Channel {
public:
  Channel(const VoiceSpec &voice, const ChannelSettings &settings);

  // The text is read where it lies: it must stay alive and unchanged until the next SetText or
  // the channel's end. Starts over from the text's beginning.
  void SetText(const char *text, size_t length);

  // The next block of audio, at most one phone long. False when the text is done.
  bool NextBlock(Block &block);
};

} // namespace vocanto

// A channel: one voice speaking one text, block by block. It holds all the state of its
// stages, so several channels run side by side without touching each other.
#pragma once

#include "vocanto/core/Options.h"
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/prosody/Prosody.h"
#include "vocanto/core/Speech.h"
#include "vocanto/core/synthesis/Synthesizer.h"
#include "vocanto/core/text/TextAnalysis.h"
#include "vocanto/core/synthesis/Voices.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
  uint32_t maxBlockSamples = 4096;      // a longer phone comes in several blocks
};

class Channel {
public:
  Channel(const VoiceSpec &voice, const ChannelSettings &settings);

  // The text is read where it lies: it must stay alive and unchanged until the next SetText or
  // the channel's end. Starts over from the text's beginning.
  void SetText(const char *text, size_t length);

  // The next block of audio, at most one phone long. False when the text is done.
  bool NextBlock(Block &block);

  // Take effect from the next SetText (the text being spoken keeps its voice and sound).
  void SetVoice(const VoiceSpec &voice);
  void SetSound(const SoundOptions &sound);

private:
  void Restart();
  // Makes sure the phone to render next and the one after it (if the text has one) are timed.
  void TimeAhead();
  void RenderNextPhone();

  VoiceSpec voice_;
  ChannelSettings settings_;
  TextAnalysis analysis_;
  Pronouncer pronouncer_;
  std::optional<Prosody> prosody_;
  std::optional<Synthesizer> synthesizer_;

  Phrase phrase_;                 // reused, so its buffers are too
  std::vector<TimedPhone> timed_; // the phrase being spoken, from the phone to render next on
  size_t nextPhone_ = 0;          // index in timed_
  bool textDone_ = true;          // the text analysis has no more phrases

  std::vector<int16_t> audio_; // the phone being delivered
  size_t delivered_ = 0;       // samples of audio_ already handed out
  Stretch pendingStretch_;     // goes with the phone's first block
};

} // namespace vocanto

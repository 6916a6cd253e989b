/*
 * Produces a text's audio on demand: NextBlock hands out slices of one rendered phone and, when
 * that is used up, has the next one timed and rendered. Phrases pass from analysis through
 * pronunciation and prosody into timed_, and from there phone by phone into audio_.
 */
#include "vocanto/core/Channel.h"

#include <algorithm>

namespace vocanto {

Channel::Channel(const VoiceSpec &voice, const ChannelSettings &settings)
    : voice_(voice), settings_(settings), analysis_(settings.reading, settings.lexicon),
      pronouncer_(settings.lexicon) {
  // With a limit of 0 NextBlock would hand out empty blocks forever, as delivered_ would never
  // advance.
  if (settings_.maxBlockSamples == 0)
    settings_.maxBlockSamples = 1;
  Restart();
}

void Channel::SetVoice(const VoiceSpec &voice) { voice_ = voice; }

void Channel::SetSound(const SoundOptions &sound) { settings_.sound = sound; }

void Channel::Restart() {
  prosody_.emplace(voice_, settings_.sound, settings_.tuning);
  synthesizer_.emplace(voice_, settings_.tuning, settings_.sound.volume);
  timed_.clear();
  nextPhone_ = 0;
  audio_.clear();
  delivered_ = 0;
  pendingStretch_ = {};
}

void Channel::SetText(const char *text, size_t length) {
  Restart();
  analysis_.SetText(text, length);
  // Restart leaves this flag alone, so before the first SetText it is still true and NextBlock
  // returns false.
  textDone_ = false;
}

void Channel::TimeAhead() {
  // Only one phrase is kept: what is spoken is dropped before the next phrase is timed.
  while (!textDone_ && nextPhone_ + 1 >= timed_.size()) {
    // The last phone of a phrase stays until its successor is known: with 5 phones and nextPhone_
    // at 4, four are dropped, the fifth moves to index 0 and the next phrase follows it.
    timed_.erase(timed_.begin(), timed_.begin() + static_cast<std::ptrdiff_t>(nextPhone_));
    nextPhone_ = 0;
    if (!analysis_.NextPhrase(phrase_)) {
      textDone_ = true;
      break;
    }
    pronouncer_.Pronounce(phrase_);
    prosody_->Apply(phrase_, timed_);
  }
}

void Channel::RenderNextPhone() {
  const TimedPhone &phone = timed_[nextPhone_];
  const TimedPhone *next = nextPhone_ + 1 < timed_.size() ? &timed_[nextPhone_ + 1] : nullptr;
  audio_.clear();
  delivered_ = 0;
  synthesizer_->Render(phone, next, audio_);
  pendingStretch_ = phone.wordStart ? phone.stretch : Stretch{};
  ++nextPhone_;
}

bool Channel::NextBlock(Block &block) {
  // A phone of no samples gives no block; its word's stretch moves on to the next block.
  while (delivered_ >= audio_.size()) {
    TimeAhead();
    if (nextPhone_ >= timed_.size())
      return false;
    // Saved first because RenderNextPhone overwrites it. A phone that starts a word of its own
    // keeps its own stretch.
    const Stretch carried = pendingStretch_;
    RenderNextPhone();
    if (pendingStretch_.length == 0 && carried.length != 0)
      pendingStretch_ = carried;
  }
  // With a limit of 4096, a phone of 10000 samples comes as 4096, 4096 and 1808, and only the
  // first block carries the stretch.
  const size_t size = std::min<size_t>(settings_.maxBlockSamples, audio_.size() - delivered_);
  block.samples = audio_.data() + delivered_;
  block.size = static_cast<uint32_t>(size);
  block.stretch = pendingStretch_;
  pendingStretch_ = {};
  delivered_ += size;
  return true;
}

} // namespace vocanto

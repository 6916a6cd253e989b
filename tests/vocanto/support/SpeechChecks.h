// What holds for the prosody's phones and a channel's blocks of any text, however odd: used by
// the fuzz target and the channel's tests. Each check returns "" when all holds, else what broke.
#pragma once

#include "vocanto/core/Channel.h"
#include "vocanto/core/prosody/Prosody.h"

#include <cmath>
#include <string>
#include <vector>

namespace vocanto::checks {

// No sound lasts longer than this at tempo 1: the longest vowel with every lengthening rule. No
// pause lasts longer than a paragraph's. A slower tempo stretches both.
constexpr double LongestSoundSeconds = 1.0;
// Voices speak between these, whatever the tuning's pitch range (at most 4x).
constexpr float LowestPitch = 20, HighestPitch = 2000;

// The phones the prosody appended for a phrase (timed: the new part of its output).
inline std::string CheckTimed(const Phrase &phrase, const std::vector<TimedPhone> &timed,
                              float tempo) {
  size_t phones = 0;
  for (const Word &word : phrase.words)
    for (const Phone &phone : word.phones)
      phones += phone.phoneme != Phoneme::Pause;
  const size_t pause = phones > 0 && BoundaryPauseMs(phrase.boundary) > 0;
  if (timed.size() != phones + pause)
    return std::to_string(timed.size()) + " timed phones for " + std::to_string(phones) +
           " phones and " + std::to_string(pause) + " pause";
  const double longestSound = LongestSoundSeconds * SampleRate / tempo;
  const double longestPause = BoundaryPauseMs(Boundary::Paragraph) / 1000 * SampleRate / tempo;
  for (const TimedPhone &p : timed) {
    const std::string what = std::string("phone ") + Info(p.phoneme).symbol;
    const double longest = p.phoneme == Phoneme::Pause ? longestPause + 1 : longestSound;
    if (p.duration == 0 || p.duration > longest)
      return what + " lasts " + std::to_string(p.duration) + " samples";
    if (p.phoneme == Phoneme::Pause)
      continue;
    for (float hz : {p.pitchStart, p.pitchEnd})
      if (!std::isfinite(hz) || hz < LowestPitch || hz > HighestPitch)
        return what + " has a pitch of " + std::to_string(hz) + " Hz";
  }
  return "";
}

// Follows a channel's blocks over a text: none empty or above the block size, every stretch
// inside the text and after the one before, and the audio bounded by the text's length.
class BlockOrder {
public:
  BlockOrder(size_t textLength, uint32_t maxBlock, float tempo)
      : textLength_(textLength), maxBlock_(maxBlock),
        // Three words per character at most, none longer than a couple of seconds.
        maxSamples_(static_cast<double>(textLength) * 3 * 3 * SampleRate / tempo) {}

  std::string Check(const Block &block) {
    if (block.size == 0 || block.size > maxBlock_ || !block.samples)
      return "a block of " + std::to_string(block.size) + " samples";
    samples_ += block.size;
    if (static_cast<double>(samples_) > maxSamples_)
      return std::to_string(samples_) + " samples from a text of " + std::to_string(textLength_);
    const Stretch &s = block.stretch;
    if (s.length == 0)
      return "";
    if (s.position + static_cast<size_t>(s.length) > textLength_)
      return "stretch [" + std::to_string(s.position) + "," + std::to_string(s.length) +
             "] outside the text";
    if (any_ && s.position < last_.position + static_cast<size_t>(last_.length))
      return "stretch at " + std::to_string(s.position) + " not after the one before";
    any_ = true;
    last_ = s;
    return "";
  }

private:
  size_t textLength_;
  uint32_t maxBlock_;
  double maxSamples_;
  uint64_t samples_ = 0;
  bool any_ = false;
  Stretch last_;
};

} // namespace vocanto::checks

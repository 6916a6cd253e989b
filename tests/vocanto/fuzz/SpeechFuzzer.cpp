// libFuzzer target of the whole engine: any bytes, as Windows-1252 text, through the text
// analysis, the Pronouncer and the prosody, with each stage's invariants checked on every
// phrase; then the text's first bytes through a whole channel (synthesis included), its blocks
// checked. Synthesis makes it slow (some hundreds of inputs a second): FrontEndFuzzer.cpp
// fuzzes the front end alone, thousands a second.
#include "tests/vocanto/fuzz/ReadingOptionsFrom.h"
#include "tests/vocanto/support/PhraseChecks.h"
#include "tests/vocanto/support/SpeechChecks.h"
#include "vocanto/core/Channel.h"
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/text/TextAnalysis.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using namespace vocanto;

namespace {

// The first byte's higher part picks the voice and the tempo.
const VoiceSpec &VoiceFrom(uint8_t byte) { return Voices()[byte / 27 % Voices().size()]; }
SoundOptions SoundFrom(uint8_t byte) {
  static const float tempos[] = {1.0f, 0.5f, 2.0f};
  SoundOptions sound;
  sound.tempo = tempos[byte / 108 % 3];
  return sound;
}

// The stages after the text analysis, one check each; "" when all holds.
class Stages {
public:
  void Start(const VoiceSpec &voice, const SoundOptions &sound) {
    prosody_.emplace(voice, sound, Tuning{});
    tempo_ = sound.tempo * voice.tempo;
  }

  std::string Run(Phrase &phrase) {
    pronouncer_.Pronounce(phrase);
    std::string error = Stage("pronunciation", checks::CheckPronounced(phrase));
    if (!error.empty())
      return error;
    timed_.clear();
    prosody_->Apply(phrase, timed_);
    return Stage("prosody", checks::CheckTimed(phrase, timed_, tempo_));
  }

private:
  static std::string Stage(const char *name, std::string error) {
    return error.empty() ? error : std::string(name) + ": " + error;
  }
  Pronouncer pronouncer_;
  std::optional<Prosody> prosody_;
  float tempo_ = 1;
  std::vector<TimedPhone> timed_;
};

constexpr size_t MaxSpokenBytes = 64;

// The whole channel over the text, in small blocks so that long phones are cut.
std::string SpeakAll(const char *text, size_t length, uint8_t byte) {
  ChannelSettings settings;
  settings.reading = OptionsFrom(byte);
  settings.sound = SoundFrom(byte);
  settings.maxBlockSamples = 1000;
  const VoiceSpec &voice = VoiceFrom(byte);
  Channel channel(voice, settings);
  channel.SetText(text, length);
  checks::BlockOrder order(length, settings.maxBlockSamples, settings.sound.tempo * voice.tempo);
  Block block;
  while (channel.NextBlock(block)) {
    std::string error = order.Check(block);
    if (!error.empty())
      return "channel: " + error;
  }
  return "";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  static Stages stages; // made once: the lexicon is read on first use
  const char *text = reinterpret_cast<const char *>(data + 1);
  stages.Start(VoiceFrom(data[0]), SoundFrom(data[0]));
  checks::AnalysisRun run = checks::AnalyseAll(text, size - 1, OptionsFrom(data[0]),
                                               [](Phrase &phrase) { return stages.Run(phrase); });
  // Synthesis costs a hundred times the rest: only the first bytes are spoken.
  if (run.error.empty())
    run.error = SpeakAll(text, std::min<size_t>(size - 1, MaxSpokenBytes), data[0]);
  if (!run.error.empty()) {
    std::fprintf(stderr, "broken invariant: %s\n", run.error.c_str());
    std::abort();
  }
  return 0;
}

// libFuzzer target of the engine: any bytes, as Windows-1252 text, through the text analysis,
// the Pronouncer and the prosody, with each stage's invariants checked on every phrase; then
// through a whole channel (synthesis included), its blocks checked and its audio bounded. The
// same bytes as UTF-8 through the conversion to Windows-1252, its map of positions checked.
#include "tests/vocanto/support/PhraseChecks.h"
#include "tests/vocanto/support/SpeechChecks.h"
#include "vocanto/core/Channel.h"
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/text/FromUtf8.h"
#include "vocanto/core/text/TextAnalysis.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using namespace vocanto;

namespace {

// The first byte picks the reading options, so every mode is fuzzed.
ReadingOptions OptionsFrom(uint8_t byte) {
  ReadingOptions options;
  options.reading = static_cast<ReadingMode>(byte % 3);
  options.spellOut = static_cast<SpellOutMode>(byte / 3 % 3);
  options.punctuation = static_cast<PunctuationMode>(byte / 9 % 3);
  return options;
}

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

// The UTF-8 input path: every byte of the converted text maps back to a stretch inside the
// input, and the map never goes backwards.
std::string CheckConversion(const char *text, size_t length) {
  const Windows1252Text converted = FromUtf8(std::string_view(text, length));
  const std::vector<uint32_t> &origin = converted.origin;
  if (origin.size() != converted.text.size() + 1 || origin.back() != length)
    return "conversion: a map of positions that does not fit the texts";
  for (size_t i = 0; i < converted.text.size(); ++i) {
    if (origin[i + 1] < origin[i])
      return "conversion: the map goes backwards at " + std::to_string(i);
    const Stretch original = converted.ToOriginal({static_cast<uint32_t>(i), 1});
    if (original.length == 0 || original.position + size_t{original.length} > length)
      return "conversion: byte " + std::to_string(i) + " maps outside the input";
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
  // Synthesis costs a hundred times the rest: one input in eight goes through a whole channel,
  // and only its first bytes, so the front end keeps most of the fuzzing time.
  if (run.error.empty())
    run.error = CheckConversion(text, size - 1);
  if (run.error.empty() && size % 8 == 0)
    run.error = SpeakAll(text, std::min<size_t>(size - 1, MaxSpokenBytes), data[0]);
  if (!run.error.empty()) {
    std::fprintf(stderr, "broken invariant: %s\n", run.error.c_str());
    std::abort();
  }
  return 0;
}

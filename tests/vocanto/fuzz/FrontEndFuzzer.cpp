// libFuzzer target of the engine's front end: any bytes, as Windows-1252 text, through the text
// analysis and the Pronouncer, with each stage's invariants checked on every phrase. A stage
// added later (prosody, synthesis) gets a check function of its own and a line in Stages::Run.
#include "tests/vocanto/support/PhraseChecks.h"
#include "vocanto/core/Pronouncer.h"
#include "vocanto/core/TextAnalysis.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The stages after the text analysis, one check each; "" when all holds.
class Stages {
public:
  std::string Run(Phrase &phrase) {
    pronouncer_.Pronounce(phrase);
    return Stage("pronunciation", checks::CheckPronounced(phrase));
  }

private:
  static std::string Stage(const char *name, std::string error) {
    return error.empty() ? error : std::string(name) + ": " + error;
  }
  Pronouncer pronouncer_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  static Stages stages; // made once: the lexicon is read on first use
  const char *text = reinterpret_cast<const char *>(data + 1);
  checks::AnalysisRun run = checks::AnalyseAll(text, size - 1, OptionsFrom(data[0]),
                                               [](Phrase &phrase) { return stages.Run(phrase); });
  if (!run.error.empty()) {
    std::fprintf(stderr, "broken invariant: %s\n", run.error.c_str());
    std::abort();
  }
  return 0;
}

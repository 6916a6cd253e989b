// libFuzzer target of the engine's front end alone: any bytes, as Windows-1252 text, through the
// text analysis (numbers, abbreviations and signs read out included) and the Pronouncer, with
// each stage's invariants checked on every phrase. No prosody or synthesis (SpeechFuzzer.cpp
// has them), so it runs thousands of inputs a second.
#include "tests/vocanto/support/PhraseChecks.h"
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/text/TextAnalysis.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vocanto;

namespace {

// The first byte picks the reading options, so every mode is fuzzed (as in SpeechFuzzer.cpp,
// so the two share their corpus).
ReadingOptions OptionsFrom(uint8_t byte) {
  ReadingOptions options;
  options.reading = static_cast<ReadingMode>(byte % 3);
  options.spellOut = static_cast<SpellOutMode>(byte / 3 % 3);
  options.punctuation = static_cast<PunctuationMode>(byte / 9 % 3);
  return options;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  static const Pronouncer pronouncer; // made once: the lexicon is read on first use
  const char *text = reinterpret_cast<const char *>(data + 1);
  const checks::AnalysisRun run =
      checks::AnalyseAll(text, size - 1, OptionsFrom(data[0]), [](Phrase &phrase) {
        pronouncer.Pronounce(phrase);
        const std::string error = checks::CheckPronounced(phrase);
        return error.empty() ? error : "pronunciation: " + error;
      });
  if (!run.error.empty()) {
    std::fprintf(stderr, "broken invariant: %s\n", run.error.c_str());
    std::abort();
  }
  return 0;
}

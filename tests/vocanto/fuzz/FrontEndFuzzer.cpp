// libFuzzer target of the engine's front end alone: any bytes, as Windows-1252 text, through the
// text analysis (numbers, abbreviations and signs read out included) and the Pronouncer, with
// each stage's invariants checked on every phrase; the same bytes as UTF-8 through the
// conversion to Windows-1252, its map of positions checked. No prosody or synthesis
// (SpeechFuzzer.cpp has them), so it runs thousands of inputs a second.
#include "tests/vocanto/fuzz/ReadingOptionsFrom.h"
#include "tests/vocanto/support/PhraseChecks.h"
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/text/FromUtf8.h"
#include "vocanto/core/text/TextAnalysis.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vocanto;

namespace {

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
  static const Pronouncer pronouncer; // made once: the lexicon is read on first use
  const char *text = reinterpret_cast<const char *>(data + 1);
  checks::AnalysisRun run =
      checks::AnalyseAll(text, size - 1, OptionsFrom(data[0]), [](Phrase &phrase) {
        pronouncer.Pronounce(phrase);
        const std::string error = checks::CheckPronounced(phrase);
        return error.empty() ? error : "pronunciation: " + error;
      });
  if (run.error.empty())
    run.error = CheckConversion(text, size - 1);
  if (!run.error.empty()) {
    std::fprintf(stderr, "broken invariant: %s\n", run.error.c_str());
    std::abort();
  }
  return 0;
}

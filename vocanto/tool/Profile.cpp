/*
 * Drives text analysis, pronunciation, prosody and synthesis directly, phrase by phrase, to show
 * the time they take or the phones they make. RunStages is the loop shared by both print
 * functions: PrintProfile lets it render and reads the stopwatches, PrintTimings turns rendering
 * off and gets each phone through a callback. The last phone of a phrase waits in the list until
 * the next phrase, or the end of the text, has been handled.
 */
#include "vocanto/tool/Profile.h"

#include "vocanto/core/prosody/Prosody.h"
#include "vocanto/core/synthesis/Synthesizer.h"
#include "vocanto/core/text/TextAnalysis.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace vocanto::tool {

namespace {

using Clock = std::chrono::steady_clock;

// Adds up many laps: each Stop adds the time since the latest Start, so the two must be called in
// pairs. The steady clock is not moved by changes to the system time.
struct Stopwatch {
  double seconds = 0;
  Clock::time_point started;
  void Start() { started = Clock::now(); }
  void Stop() { seconds += std::chrono::duration<double>(Clock::now() - started).count(); }
};

struct StageTimes {
  Stopwatch frontEnd, prosody, synthesis;
  size_t words = 0;
  uint64_t samples = 0;
};

// The channel's pipeline spelled out, so each stage can be timed on its own. Phones are
// rendered one phrase behind, so that each has the phone that follows it.
void RunStages(const VoiceSpec &voice, const ChannelSettings &settings, const std::string &text,
               bool synthesize, StageTimes &times,
               const std::function<void(const TimedPhone &)> &onPhone) {
  TextAnalysis analysis(settings.reading);
  const Pronouncer pronouncer(settings.lexicon);
  Prosody prosody(voice, settings.sound, settings.tuning);
  Synthesizer synthesizer(voice, settings.tuning, settings.sound.volume);
  std::vector<TimedPhone> phones;
  std::vector<int16_t> samples;
  analysis.SetText(text.data(), text.size());
  Phrase phrase;
  for (;;) {
    times.frontEnd.Start();
    const bool more = analysis.NextPhrase(phrase);
    if (more)
      pronouncer.Pronounce(phrase);
    times.frontEnd.Stop();
    if (more) {
      times.words += phrase.words.size();
      times.prosody.Start();
      prosody.Apply(phrase, phones);
      times.prosody.Stop();
    }
    // All but the last phone can be rendered now; at the end of the text, all of them.
    const size_t ready = more && !phones.empty() ? phones.size() - 1 : phones.size();
    times.synthesis.Start();
    // With 5 phones and more text to come, ready is 4 and the fifth waits. An empty list gives 0,
    // as the test for it keeps size() - 1 from wrapping round.
    for (size_t i = 0; i < ready; ++i) {
      if (onPhone)
        onPhone(phones[i]);
      if (synthesize) {
        samples.clear();
        // The next phone is null only for the last one of the whole text. The samples are cleared
        // for each phone, as nobody reads them.
        synthesizer.Render(phones[i], i + 1 < phones.size() ? &phones[i + 1] : nullptr, samples);
      }
      // Counted from the durations, so the total holds without rendering too.
      times.samples += phones[i].duration;
    }
    times.synthesis.Stop();
    phones.erase(phones.begin(), phones.begin() + static_cast<std::ptrdiff_t>(ready));
    // Leaves only after the rendering above, which at the end of the text takes the phone held
    // back.
    if (!more)
      break;
  }
}

} // namespace

void PrintProfile(const VoiceSpec &voice, const ChannelSettings &settings,
                  const std::string &text) {
  StageTimes times;
  RunStages(voice, settings, text, true, times, nullptr);
  const double audio = static_cast<double>(times.samples) / SampleRate;
  // May be zero when nothing measurable ran, hence the tests before each division.
  const double total = times.frontEnd.seconds + times.prosody.seconds + times.synthesis.seconds;
  auto line = [&](const char *stage, double seconds) {
    std::fprintf(stderr, "%-10s %8.4f s  %5.1f %%\n", stage, seconds,
                 total > 0 ? 100 * seconds / total : 0.0);
  };
  std::fprintf(stderr, "words      %8zu\naudio      %8.2f s\n", times.words, audio);
  line("front end", times.frontEnd.seconds);
  line("prosody", times.prosody.seconds);
  line("synthesis", times.synthesis.seconds);
  std::fprintf(stderr, "audio per second of work: %.1f\n", total > 0 ? audio / total : 0.0);
}

void PrintTimings(const VoiceSpec &voice, const ChannelSettings &settings,
                  const std::string &text) {
  StageTimes times;
  uint64_t at = 0;
  // The phone's position counts from the start of the whole text, not of its phrase, so the word
  // is cut from text itself.
  RunStages(voice, settings, text, false, times, [&](const TimedPhone &phone) {
    const char stress = phone.stress == Stress::Primary     ? '\''
                        : phone.stress == Stress::Secondary ? ','
                                                            : '-';
    const char kind = phone.phoneme == Phoneme::Pause ? '_' : IsVowel(phone.phoneme) ? 'V' : 'C';
    // The word, as written, on the first phone said for it.
    const std::string word =
        phone.wordStart ? text.substr(phone.stretch.position, phone.stretch.length) : "";
    std::printf("%.4f\t%.4f\t%s\t%c\t%c\t%.1f\t%.1f\t%s\n", static_cast<double>(at) / SampleRate,
                static_cast<double>(at + phone.duration) / SampleRate, Info(phone.phoneme).symbol,
                stress, kind, phone.pitchStart, phone.pitchEnd, word.c_str());
    // The time is kept in whole samples and so gathers no rounding error. At 22050 Hz, phones of
    // 2205 and 4410 samples print as 0.0000 to 0.1000 and 0.1000 to 0.3000.
    at += phone.duration;
  });
}

} // namespace vocanto::tool

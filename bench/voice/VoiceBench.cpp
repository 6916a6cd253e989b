// The voice benchmark's renderer. Until a text reaches it through the whole engine, it drives
// the synthesiser directly with timed phones:
//   voicebench words DIR           the twelve p_t words per voice, DIR/<voice>_<word>.wav;
//                                  prints "voice sex word file middle-of-vowel-seconds" per line
//   voicebench say VOICE FILE TEXT a phoneme transcription (our notation) to a WAV file, with
//                                  a plain falling pitch and durations from the targets table
//   voicebench speed               seconds of audio per CPU second, per voice
#include "bench/voice/WavFile.h"

#include "vocanto/core/PhoneTargets.h"
#include "vocanto/core/Phonemes.h"
#include "vocanto/core/Synthesizer.h"
#include "vocanto/core/Voices.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace vocanto;

namespace {

uint32_t Samples(float ms) { return static_cast<uint32_t>(ms * SampleRate / 1000.0f); }

std::vector<int16_t> Render(const VoiceSpec &voice, const std::vector<TimedPhone> &phones) {
  Synthesizer synthesizer(voice, Tuning{}, 1.0f);
  std::vector<int16_t> samples;
  for (size_t i = 0; i < phones.size(); ++i)
    synthesizer.Render(phones[i], i + 1 < phones.size() ? &phones[i + 1] : nullptr, samples);
  return samples;
}

TimedPhone Timed(Phoneme phoneme, float ms, float pitchStart, float pitchEnd) {
  TimedPhone phone;
  phone.phoneme = phoneme;
  phone.duration = Samples(ms);
  phone.pitchStart = phone.phoneme == Phoneme::Pause ? 0 : pitchStart;
  phone.pitchEnd = phone.phoneme == Phoneme::Pause ? 0 : pitchEnd;
  return phone;
}

struct TestWord {
  const char *word;
  Phoneme vowel;
};
constexpr TestWord Words[] = {{"paat", Phoneme::Aa}, {"pat", Phoneme::A},   {"peet", Phoneme::Ee},
                              {"pet", Phoneme::E},   {"piet", Phoneme::Ii}, {"pit", Phoneme::I},
                              {"poot", Phoneme::Oo}, {"pot", Phoneme::O},   {"poet", Phoneme::Uu},
                              {"puut", Phoneme::Yy}, {"peut", Phoneme::Eu}, {"put", Phoneme::Y}};

int WriteWords(const std::string &dir) {
  for (const VoiceSpec &voice : Voices()) {
    const float f0 = voice.medianPitch;
    for (const TestWord &word : Words) {
      // p 80 ms, the vowel 200 ms, t 80 ms, between pauses; flat pitch.
      std::vector<TimedPhone> phones = {
          Timed(Phoneme::Pause, 100, 0, 0), Timed(Phoneme::P, 80, f0, f0),
          Timed(word.vowel, 200, f0, f0), Timed(Phoneme::T, 80, f0, f0),
          Timed(Phoneme::Pause, 150, 0, 0)};
      const std::string path = dir + "/" + voice.name + "_" + word.word + ".wav";
      if (!WriteWav(path, Render(voice, phones))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
      std::printf("%s %c %s %s %.3f\n", voice.name, static_cast<char>(voice.sex), word.word,
                  path.c_str(), 0.280);
    }
  }
  return 0;
}

// A transcription to timed phones: inherent durations, stressed vowels longer and higher, the
// pitch falling over the utterance from a little above the voice's median to below it.
std::vector<TimedPhone> Transcribe(const VoiceSpec &voice, const std::string &text) {
  struct Item {
    Phoneme phoneme;
    bool stressed;
  };
  std::vector<Item> items = {{Phoneme::Pause, false}};
  bool stress = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\'') {
      stress = true;
      ++i;
    } else if (c == ' ' || c == '.' || c == ',') {
      stress = c == ' ' ? false : stress;
      ++i;
    } else if (auto match = MatchSymbol(std::string_view(text).substr(i))) {
      items.push_back({match->first, stress && IsVowel(match->first)});
      if (IsVowel(match->first))
        stress = false;
      i += match->second;
    } else {
      ++i;
    }
  }
  items.push_back({Phoneme::Pause, false});
  float total = 0;
  std::vector<float> ms;
  for (const Item &item : items) {
    float d = static_cast<float>(InherentDuration(item.phoneme));
    if (item.phoneme == Phoneme::Pause)
      d = 150;
    else if (IsVowel(item.phoneme))
      d *= item.stressed ? 1.2f : 0.8f;
    ms.push_back(d / voice.tempo);
    total += ms.back();
  }
  std::vector<TimedPhone> phones;
  float at = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    auto pitch = [&](float t) {
      const float decline = voice.medianPitch * (1.12f - 0.25f * t / total);
      return decline * (items[i].stressed ? 1.15f : 1.0f);
    };
    phones.push_back(Timed(items[i].phoneme, ms[i], pitch(at), pitch(at + ms[i])));
    at += ms[i];
  }
  return phones;
}

int Say(const char *voiceName, const std::string &path, const std::string &text) {
  const VoiceSpec *voice = FindVoice(voiceName);
  if (!voice) {
    std::fprintf(stderr, "no voice %s\n", voiceName);
    return 1;
  }
  return WriteWav(path, Render(*voice, Transcribe(*voice, text))) ? 0 : 1;
}

int Speed() {
  const std::string text = "'dit Is @n 'zIn ,vOr 'spra:k ,dit Is @n 'zIn ,vOr 'spra:k "
                           "'hEi 'kAn 'nit 'xu:t 'v9yl@ 'zEx@n 'maxt @ 'Sa:l 'lAnt.";
  for (const VoiceSpec &voice : Voices()) {
    const std::vector<TimedPhone> phones = Transcribe(voice, text);
    Render(voice, phones); // warm up: the first round pays for the memory it touches
    size_t samples = 0;
    const std::clock_t begin = std::clock(); // CPU time: other work on the machine counts less
    for (int round = 0; round < 20; ++round)
      samples += Render(voice, phones).size();
    const double seconds = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
    const double audio = static_cast<double>(samples) / SampleRate;
    std::printf("%-6s %8.1f s of audio in %6.3f s of CPU: %8.0f samples/s, %6.0f x real time\n",
                voice.name, audio, seconds, samples / seconds, audio / seconds);
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc == 3 && std::strcmp(argv[1], "words") == 0)
    return WriteWords(argv[2]);
  if (argc == 5 && std::strcmp(argv[1], "say") == 0)
    return Say(argv[2], argv[3], argv[4]);
  if (argc == 2 && std::strcmp(argv[1], "speed") == 0)
    return Speed();
  std::fprintf(stderr, "usage: voicebench words DIR | say VOICE FILE TEXT | speed\n");
  return 2;
}

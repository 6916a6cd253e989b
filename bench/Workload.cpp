#include "Workload.h"

#include <algorithm>

namespace {

const char *const Voices[PaneCount] = {"Anna", "Bram", "Cees", "Daan"};

const char *const Words[] = {"de",      "spraak", "van",   "het",   "programma", "leest",
                             "een",     "tekst",  "voor",  "in",    "vier",      "vensters",
                             "stemmen", "klinkt", "zacht", "woord", "na",        "zin"};

// A small linear congruential generator: the same texts on every run.
class Sequence {
public:
  explicit Sequence(uint32_t seed) : State_(seed) {}
  uint32_t Next(uint32_t bound) {
    State_ = State_ * 1664525u + 1013904223u;
    return (State_ >> 8) % bound;
  }

private:
  uint32_t State_;
};

} // namespace

const char *VoiceOfPane(int pane) { return Voices[pane % PaneCount]; }

std::string PaneText(size_t bytes, int pane) {
  Sequence random(static_cast<uint32_t>(pane) + 1);
  std::string text;
  text.reserve(bytes + 1024);
  while (text.size() < bytes) {
    const size_t paragraphEnd = text.size() + 200 + random.Next(700);
    while (text.size() < paragraphEnd)
      text.append(Words[random.Next(sizeof Words / sizeof *Words)]).push_back(' ');
    text.back() = '.';
    text.append("\r\n");
  }
  text.resize(bytes);
  // A cut CR LF would be read as a break of its own.
  if (!text.empty() && text.back() == '\r')
    text.back() = '.';
  return text;
}

std::vector<Selection> Selections(size_t textBytes, uint32_t blocks) {
  constexpr uint32_t WordStride = SelectionLength + 1; // a selected stretch and a blank
  constexpr uint32_t WordsPerRun = 20;
  const uint64_t span = textBytes > SelectionLength ? textBytes - SelectionLength : 1;
  const uint64_t runs = (blocks + WordsPerRun - 1) / WordsPerRun;
  // Runs of words one after another, as speech goes; the runs spread over the whole text, or
  // follow each other round and round a text too short for that.
  const uint64_t runSpacing = std::max<uint64_t>(WordsPerRun * WordStride, span / runs);
  std::vector<Selection> selections;
  selections.reserve(blocks);
  for (uint32_t i = 0; i < blocks; ++i) {
    const uint64_t start = i / WordsPerRun * runSpacing + i % WordsPerRun * WordStride;
    selections.push_back({static_cast<uint32_t>(start % span), SelectionLength});
  }
  return selections;
}

std::string EngineConfig(const Workload &workload) {
  std::string blocks;
  for (const Selection &s : Selections(workload.TextBytes, workload.BlocksPerPane))
    blocks += ' ' + std::to_string(SamplesPerBlock) + ':' + std::to_string(s.Start) + ':' +
              std::to_string(s.Length);
  std::string config = "log 0\nvoices ";
  for (const char *voice : Voices)
    config += std::string(voice) + (voice == Voices[PaneCount - 1] ? "\n" : ";");
  for (const char *voice : Voices)
    config += std::string("blocks ") + voice + blocks + '\n';
  return config;
}

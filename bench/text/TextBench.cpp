// Speed of the text analysis, alone and with the Pronouncer after it, on texts of a few MB:
// prose (the files given, repeated), numbers and abbreviations, a run without punctuation, one
// endless word, every byte. Prints words per second; the target is well over 100,000.
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/text/TextAnalysis.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace vocanto;

namespace {

// 4,194,304 bytes, printed as 4.2 MB because Print divides by 1e6.
constexpr size_t TextSize = 4u << 20;

// Appends whole copies, so the result may run past size by less than one sample. An empty sample
// returns at once, as the loop would never end on it.
std::string Repeated(const std::string &sample, size_t size) {
  std::string text;
  if (sample.empty())
    return text;
  while (text.size() < size)
    text += sample;
  return text;
}

struct Figures {
  double seconds = 1e9; // the best of the runs
  size_t words = 0, phrases = 0, largestPhrase = 0;
};

// A null pronouncer measures the analysis alone. Each run starts with a new TextAnalysis and its
// own counters; only the shortest time is kept, while the counts are those of the last run.
Figures Measure(const std::string &text, const Pronouncer *pronouncer, int runs) {
  Figures figures;
  for (int run = 0; run < runs; ++run) {
    auto start = std::chrono::steady_clock::now();
    TextAnalysis analysis;
    analysis.SetText(text.data(), text.size());
    Phrase phrase;
    size_t words = 0, phrases = 0, largest = 0;
    while (analysis.NextPhrase(phrase)) {
      // Inside the timed loop, so the second table shows both steps together.
      if (pronouncer)
        pronouncer->Pronounce(phrase);
      words += phrase.words.size();
      ++phrases;
      largest = std::max(largest, phrase.words.size());
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    figures.seconds = std::min(figures.seconds, elapsed.count());
    figures.words = words;
    figures.phrases = phrases;
    figures.largestPhrase = largest;
  }
  return figures;
}

void Print(const char *name, const std::string &text, const Figures &f) {
  std::printf("%-34s %6.1f MB %9zu words %8zu phrases (<= %2zu words) %7.1f MB/s %10.0f words/s\n",
              name, text.size() / 1e6, f.words, f.phrases, f.largestPhrase,
              text.size() / 1e6 / f.seconds, f.words / f.seconds);
}

} // namespace

int main(int argc, char **argv) {
  std::string prose;
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    prose.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // The blank line keeps the end of one file apart from the start of the next.
    prose += "\r\n\r\n";
  }
  // A file that cannot be read adds only the four bytes above, so one or two of them still bring
  // in the built-in sentence.
  if (prose.size() < 10)
    prose = "Dit is een gewone zin, met een komma. En nog een zin!\r\n";
  std::string everyByte;
  // The counter is an int, since a char could not reach 256. The text includes a zero byte, which
  // is why the size is passed along with the data.
  for (int c = 0; c < 256; ++c)
    everyByte += static_cast<char>(c);
  // The order matters: the measurements with the Pronouncer pick the first two inputs by index.
  struct Input {
    const char *name;
    std::string text;
  } inputs[] = {
      {"prose", Repeated(prose, TextSize)},
      {"numbers, amounts, abbreviations",
       Repeated("In 1984 kostte het \x80 3,50 (bijv. 25%) om 12:30 uur op 22-12-2026; bel "
                "0612345678, d.w.z. 1.000.000 km of de 3e keer enz. De KLM en NS. ",
                TextSize)},
      {"no punctuation", Repeated("woord ander woord nog een woord ", TextSize)},
      {"one word", std::string(TextSize, 'a')},
      {"every byte", Repeated(everyByte, TextSize)},
  };
  std::printf("text analysis alone (best of 3 runs):\n");
  for (const Input &input : inputs)
    Print(input.name, input.text, Measure(input.text, nullptr, 3));
  // Built once, outside the clock, so its construction does not count in the words per second.
  Pronouncer pronouncer;
  std::printf("text analysis and pronunciation (best of 3 runs):\n");
  Print("prose", inputs[0].text, Measure(inputs[0].text, &pronouncer, 3));
  Print("numbers, amounts, abbreviations", inputs[1].text, Measure(inputs[1].text, &pronouncer, 3));
  return 0;
}

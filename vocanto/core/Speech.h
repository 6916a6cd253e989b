// The data that passes between the engine's stages:
//   text --TextAnalysis--> Phrase (words with their stretches)
//        --Pronouncer----> Phrase with phones and stress
//        --Prosody-------> TimedPhone (duration and pitch)
//        --Synthesizer---> 16-bit samples, 22050 Hz, mono
#pragma once

#include "vocanto/core/Phonemes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vocanto {

constexpr int SampleRate = 22050;

// A run of characters in the text as it was handed over: 0-based position of the first
// character and the number of characters (CR LF counts two).
struct Stretch {
  uint32_t position = 0;
  uint32_t length = 0;
  bool operator==(const Stretch &other) const {
    return position == other.position && length == other.length;
  }
};

enum class Stress : uint8_t { None, Primary, Secondary };

struct Phone {
  Phoneme phoneme = Phoneme::Pause;
  Stress stress = Stress::None; // the stress of the syllable this phone belongs to
  bool syllableStart = false;   // the first phone of its syllable
};

// One spoken word. A token of the text may give several (a number, an abbreviation, a spelled
// acronym): all carry the token's stretch, and only the first has firstOfToken set.
struct Word {
  Stretch stretch;
  std::string spelling; // what is pronounced: lower case, Windows-1252; a hyphen may join a
                        // letter's name to its word (iks-as)
  bool firstOfToken = true;
  bool accentable = true;    // a content word: may carry a pitch accent
  bool spellOut = false;     // spelling holds letter, digit or symbol names, one word each
  std::vector<Phone> phones; // filled by the Pronouncer
};

// What follows a phrase, longest last.
enum class Boundary : uint8_t {
  None,      // the phrase was cut for length: no pause
  Word,      // reading word by word: a short pause
  Comma,     // , and dashes between words
  Clause,    // ; : and brackets
  LineBreak, // a line break that ends no sentence
  Sentence,  // . ! ? and the end of the text
  Paragraph  // an empty line, or a line break after a sentence's end
};

struct Phrase {
  std::vector<Word> words;
  Boundary boundary = Boundary::Sentence;
  bool question = false;     // the sentence ends in ?: its last phrase rises ...
  bool questionWord = false; // ... unless the sentence opens with a question word (Waar woon
                             // je?): such a question falls, as a statement does
  bool sentenceEnd = false;  // the last phrase of its sentence
  bool exclamation = false;
};

// One phone as the synthesiser makes it: the prosody's output.
struct TimedPhone {
  Phoneme phoneme = Phoneme::Pause;
  Stress stress = Stress::None;
  uint32_t duration = 0; // samples
  float pitchStart = 0;  // Hz at the phone's start and end; linear in between
  float pitchEnd = 0;
  bool wordStart = false; // the first phone of a word whose stretch is to be reported
  Stretch stretch;        // the word's stretch (valid when wordStart)
};

} // namespace vocanto

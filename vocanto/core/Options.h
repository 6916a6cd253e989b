// Engine-wide and per-channel settings that change how text is read and spoken.
#pragma once

#include <cstdint>

namespace vocanto {

enum class ReadingMode : uint8_t {
  Sentences = 0, // ordinary reading
  Words = 1,     // a short pause after every word, each word its own phrase
  Letters = 2    // every letter, digit and sign named one by one
};

enum class SpellOutMode : uint8_t {
  Acronyms = 0, // capital strings that are no word are spelled out (KLM), numbers read as numbers
  Digits = 1,   // as Acronyms, and numbers read digit by digit
  Never = 2     // capital strings read as words
};

enum class PunctuationMode : uint8_t {
  None = 0, // punctuation only shapes pauses and intonation
  Some = 1, // signs that carry meaning are named (@ # + = / * < > § ...), not . , ; : ! ?
  All = 2   // every punctuation mark is named
};

struct ReadingOptions {
  ReadingMode reading = ReadingMode::Sentences;
  SpellOutMode spellOut = SpellOutMode::Acronyms;
  PunctuationMode punctuation = PunctuationMode::None;
};

// Tuning weights, each a factor around 1.0 (0.0 to 4.0).
struct Tuning {
  float pitchRange = 1.0f;      // width of the pitch movements around the voice's median
  float accentStrength = 1.0f;  // size of the accent rise on stressed syllables of content words
  float transitionSpeed = 1.0f; // speed of the formant transitions between phones (>1 faster)
};

// Per-channel sound settings.
struct SoundOptions {
  float tempo = 1.0f;   // speaking rate factor, 0.25 to 4.0 (2.0 is twice as fast; beyond it
                        // pauses and unstressed vowels shrink most); the DLL takes 0.5 to 2.0
  float volume = 1.0f;  // 0.0 to 1.0
  float balance = 0.0f; // -1.0 left to 1.0 right; used only where output is stereo
};

} // namespace vocanto

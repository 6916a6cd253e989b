// Pronunciation: a word's spelling to its phones, with syllables and stress, by the user's
// lexicon, then the engine's own lexicon, then the spelling rules.
#pragma once

#include "vocanto/core/Speech.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vocanto {

// Words the user has given a transcription of their own, in the engine's notation.
class UserLexicon {
public:
  // False (and nothing added) when the word is empty or the transcription is not valid notation.
  // A word already there gets the new transcription.
  bool Add(std::string_view word, std::string_view transcription);
  bool Remove(std::string_view word);
  const std::vector<Phone> *Find(std::string_view word) const; // word as spelled, any case
  // The entries in the order of their words: word -> transcription as given.
  const std::map<std::string, std::string> &Entries() const { return entries_; }

private:
  std::map<std::string, std::string> entries_;
  std::map<std::string, std::vector<Phone>, std::less<>> phones_;
};

class Pronouncer {
public:
  explicit Pronouncer(const UserLexicon *user = nullptr) : user_(user) {}

  // A lower-case Windows-1252 word to its phones. Letters beyond MaxWordLetters are not said;
  // a word with letters always gets phones, one with none gets nothing.
  std::vector<Phone> Pronounce(std::string_view spelling) const;

  // Fills the phones of every word of the phrase, with the assimilations across word joints.
  void Pronounce(Phrase &phrase) const;

  // The spelling rules alone, asking neither lexicon: what the rules make of a word.
  std::vector<Phone> PronounceByRules(std::string_view spelling) const;

  static constexpr size_t MaxWordLetters = 160;

private:
  // One piece of a word (between hyphens), appended with its stress: primary for the word's
  // first piece, secondary for the others.
  void PronouncePiece(std::string_view letters, bool wordEnd, Stress stress, bool lexicons,
                      std::vector<Phone> &out) const;
  std::vector<Phone> PronounceWord(std::string_view spelling, bool lexicons) const;

  const UserLexicon *user_;
};

// Phones to the engine's notation ("'ma:.k@n") and back. Parse gives nothing for a string that
// is not valid notation (unknown symbol, stress mark not before a syllable, no vowel).
std::string ToNotation(const std::vector<Phone> &phones);
std::optional<std::vector<Phone>> ParseNotation(std::string_view notation);

} // namespace vocanto

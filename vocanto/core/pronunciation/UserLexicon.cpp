/*
 * Keeps pronunciations by spelling, whatever the case of the letters. Two maps share each key:
 * entries_ holds the transcription as written and phones_ its parsed phones, and Add and Remove
 * change both together. Find reads phones_ alone.
 */
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/pronunciation/SpellingRules.h"

namespace vocanto {

namespace {

// Keys are lower case (Windows-1252); other bytes stay as they are.
std::string Key(std::string_view word) {
  std::string key(word);
  for (char &c : key)
    if (char lower = LowerLetter(c))
      c = lower;
  return key;
}

} // namespace

bool UserLexicon::Add(std::string_view word, std::string_view transcription) {
  if (word.empty())
    return false;
  // Parsed before either map is touched, so a transcription that fails leaves an existing entry as
  // it was.
  std::optional<std::vector<Phone>> phones = ParseNotation(transcription);
  if (!phones)
    return false;
  std::string key = Key(word);
  entries_[key] = std::string(transcription);
  phones_[key] = std::move(*phones);
  return true;
}

bool UserLexicon::Remove(std::string_view word) {
  std::string key = Key(word);
  phones_.erase(key);
  return entries_.erase(key) > 0;
}

const std::vector<Phone> *UserLexicon::Find(std::string_view word) const {
  if (phones_.empty() || word.empty())
    return nullptr;
  char buffer[64];
  std::string longKey;
  std::string_view key;
  if (word.size() <= sizeof buffer) { // no allocation for ordinary words
    for (size_t i = 0; i < word.size(); ++i) {
      // Must fold letters exactly as Key does, or short words would miss the entries Add stored.
      char lower = LowerLetter(word[i]);
      buffer[i] = lower ? lower : word[i];
    }
    key = std::string_view(buffer, word.size());
  } else {
    longKey = Key(word);
    key = longKey;
  }
  auto it = phones_.find(key);
  return it == phones_.end() ? nullptr : &it->second;
}

} // namespace vocanto

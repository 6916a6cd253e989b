#include "vocanto/core/prosody/Accents.h"

#include <algorithm>

namespace vocanto {

namespace {

// Adverbs that tie a sentence to what was said (al, nog, weer, toch): content words that carry
// no news of their own, so a reader leaves them unaccented unless nothing else is there.
bool CarriesNoNews(std::string_view spelling) {
  for (std::string_view word : {"al", "dus", "eens", "even", "nog", "toch", "weer", "wel"})
    if (spelling == word)
      return true;
  return false;
}

// The same word with another ending: "fiets" and "fietsen", "bakker" and "bakkers", "oud" and
// "oude".
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() > b.size())
    std::swap(a, b);
  if (b.substr(0, a.size()) != a)
    return false;
  const std::string_view ending = b.substr(a.size());
  return ending.empty() ||
         (a.size() >= 3 && (ending == "en" || ending == "s" || ending == "e" || ending == "'s"));
}

} // namespace

bool AccentChoice::Given(std::string_view word) const {
  return std::any_of(recent_.begin(), recent_.end(),
                     [&](const std::string &said) { return SameWord(said, word); });
}

void AccentChoice::Remember(std::string word) {
  recent_.push_back(std::move(word));
  if (recent_.size() > Memory)
    recent_.pop_front();
}

std::vector<bool> AccentChoice::Choose(const Phrase &phrase) {
  const std::vector<Word> &words = phrase.words;
  std::vector<bool> accents(words.size(), false);
  std::vector<std::string> said; // this phrase's content words
  size_t lastContent = words.size();
  for (size_t w = 0; w < words.size(); ++w) {
    const Word &word = words[w];
    if (!word.accentable || word.phones.empty())
      continue;
    // A spelled-out token (KLM, 3B) is stressed on its last letter: only that one counts.
    if (word.spellOut && w + 1 < words.size() && !words[w + 1].firstOfToken &&
        words[w + 1].spellOut)
      continue;
    lastContent = w;
    if (word.spellOut) {
      accents[w] = true; // letter names are no words that can be given
      continue;
    }
    // A word said twice in one phrase is new the first time only.
    accents[w] = !Given(word.spelling) &&
                 std::none_of(said.begin(), said.end(),
                              [&](const std::string &s) { return SameWord(s, word.spelling); }) &&
                 !CarriesNoNews(word.spelling);
    said.push_back(word.spelling);
  }
  if (lastContent < words.size() &&
      std::none_of(accents.begin(), accents.end(), [](bool a) { return a; }))
    accents[lastContent] = true;
  for (std::string &word : said)
    Remember(std::move(word));
  return accents;
}

} // namespace vocanto

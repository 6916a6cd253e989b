// Which words of a phrase carry a pitch accent, decided from the text as a Dutch reader does
// (Gussenhoven 2004; the accent placement of ToDI): every content word that is new to the text
// is accented, a function word never, and a content word said a little earlier is given and goes
// without. The last accent of a phrase is its nuclear one: the prosody gives it the phrase's
// boundary movement.
#pragma once

#include "vocanto/core/Speech.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vocanto {

class AccentChoice {
public:
  // How many content words back a word counts as given: about four sentences of prose.
  static constexpr size_t Memory = 24;

  // One flag per word of the phrase, true for an accent; then the phrase's content words are
  // remembered for the phrases after it. A phrase whose content words are all given still
  // accents its last one: each phrase has its nucleus.
  std::vector<bool> Choose(const Phrase &phrase);

private:
  bool Given(std::string_view word) const;
  void Remember(std::string word);

  std::deque<std::string> recent_; // the last content words, newest last
};

} // namespace vocanto

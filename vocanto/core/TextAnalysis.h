// Text analysis: Windows-1252 text to phrases of spoken words, each with its exact stretch.
// Reads the text where it lies (no copy) and one phrase at a time, so a channel's memory stays
// bounded whatever the text's length. Numbers, abbreviations, acronyms and signs become the
// words that are said for them.
#pragma once

#include "vocanto/core/Options.h"
#include "vocanto/core/Speech.h"

#include <cstddef>

namespace vocanto {

class TextAnalysis {
public:
  explicit TextAnalysis(ReadingOptions options = {});

  // The text must stay alive and unchanged until the next SetText or the end of this object.
  void SetText(const char *text, size_t length);

  // The next phrase, its words with spelling and stretch (no phones yet). A phrase holds a
  // bounded number of words: a long run without punctuation is cut into several.
  // False when the text is used up.
  bool NextPhrase(Phrase &phrase);

  // (implementation state below is private)
};

} // namespace vocanto

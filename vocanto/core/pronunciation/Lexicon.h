// The engine's own lexicon: the words the spelling rules would get wrong or that are too frequent
// to leave to them. Function words in the weak form a careful reader uses ("een" @n, "de" d@),
// numerals, irregular verb forms, loanwords, words whose stress the spelling does not show,
// places, and the names of letters and signs.
#pragma once

#include "vocanto/core/Speech.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace vocanto {

struct LexiconEntry {
  const char *spelling;      // lower case, Windows-1252
  const char *transcription; // the engine's notation
};

// The table as written, in its order (LexiconData.cpp).
struct LexiconTable {
  const LexiconEntry *entries;
  size_t size;
  const LexiconEntry *begin() const { return entries; }
  const LexiconEntry *end() const { return entries + size; }
};
LexiconTable LexiconEntries();

// The phones of a lower-case Windows-1252 word, or nullptr when the lexicon does not have it.
// The table is parsed once, on the first call (safe from any thread); the phones stay valid for
// the life of the program.
const std::vector<Phone> *LookupLexicon(std::string_view spelling);

// A number word as Dutch writes it, in one word, from the lexicon's numerals
// ("tweeduizendzesentwintig", "negentienhonderdvierentachtig", "honderdvijfentwintigste"):
// appends its phones to out, the last numeral stressed and the others secondary, and returns
// true. False, and out unchanged, for a word not made of numerals alone and for one numeral
// alone (LookupLexicon has those).
bool LookupNumber(std::string_view spelling, std::vector<Phone> &out);

} // namespace vocanto

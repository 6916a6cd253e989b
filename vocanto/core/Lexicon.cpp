#include "vocanto/core/Lexicon.h"

#include "vocanto/core/Pronouncer.h"

#include <unordered_map>

namespace vocanto {

namespace {

// Keys point into the table's string literals, which live as long as the program.
using ParsedLexicon = std::unordered_map<std::string_view, std::vector<Phone>>;

ParsedLexicon Parse() {
  ParsedLexicon words;
  LexiconTable table = LexiconEntries();
  words.reserve(table.size);
  for (const LexiconEntry &entry : table)
    // An entry that does not parse is left out (the lexicon's test names it); the first of
    // two entries of one spelling wins.
    if (std::optional<std::vector<Phone>> phones = ParseNotation(entry.transcription))
      words.emplace(entry.spelling, std::move(*phones));
  return words;
}

} // namespace

const std::vector<Phone> *LookupLexicon(std::string_view spelling) {
  static const ParsedLexicon words = Parse();
  auto found = words.find(spelling);
  return found == words.end() ? nullptr : &found->second;
}

} // namespace vocanto

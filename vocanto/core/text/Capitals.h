// How a word written in capitals is read: as a word (NIET ROKEN, NAVO, POSIX) or spelled
// letter by letter (KLM, AOW, ICMP). Our own lists of acronyms that go against their shape,
// the words our lexicon knows, and for the rest the shape: a word of four letters or more is
// said when Dutch could pronounce it (its consonants before, between and after its vowels are
// clusters Dutch has), else spelled.
#pragma once

#include <cstdint>
#include <string_view>

namespace vocanto {

enum class CapitalsReading : uint8_t {
  Word,    // said as a word
  Spelled, // said letter by letter
  Short    // three letters or fewer, neither listed nor known: the context decides
};

// `word` in lower case, letters only (Windows-1252).
CapitalsReading ReadingOfCapitals(std::string_view word);

// Letters read as a word only where the list of acronyms says so (http and www are spelled).
bool IsSpelledAcronym(std::string_view word);

// Whether Dutch could say the lower-case letters as a word: ipv, amd and hda it could not.
bool IsPronounceable(std::string_view word);

} // namespace vocanto

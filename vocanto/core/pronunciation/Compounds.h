// Splitting a word into its parts: unstressed prefixes (be-, ge-, ver-, ...) and the stems of a
// compound, found in a lexicon of frequent Dutch stems with their linking -s-, -e-, -en-, so each
// part keeps its own vowel length and stress (zieken|huis, boeken|kast, zak|doek).
#pragma once

#include "vocanto/core/Phonemes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vocanto {

enum class PartKind : uint8_t {
  Prefix, // unstressed: be ge te ver ont her er
  Stem    // a stem (with its linking letters or inflection), known or not
};

struct Part {
  uint8_t begin = 0, end = 0; // letters of the word
  PartKind kind = PartKind::Stem;
  uint8_t stemEnd = 0;   // a stem's end before its linking letters or ending (post|route|s)
  std::string_view base; // the stem spelled before a vowel here (systeem for system|en), or empty
};

constexpr size_t MaxParts = 8;
constexpr size_t MaxCompoundLetters = 64; // longer words are not split

// The parts of a lower-case word, in order, covering it; one Stem part when it is no compound.
// Returns their number.
size_t SplitCompound(std::string_view word, Part (&parts)[MaxParts]);

// Whether a particle (onder, over, om, door, mis, achter, voor) and the stem part after it
// make a verb that is not separated (onder|werpen, om|zeilend, mis|leid): such a verb and its
// forms are stressed on the stem, not on the particle.
bool InseparableVerb(std::string_view particle, std::string_view rest);

// Whether a part is a particle of separable verbs (op, uit, door, voor, bijeen ...).
bool IsSeparableParticle(std::string_view part);

// Whether a spelling is one of the stems the splitter knows, or a particle, as it is spelled
// alone (vis, bak; not their forms before a vowel, viss, bakk).
bool IsCompoundStem(std::string_view spelling);

// The vowel groups of a spelling, a diaeresis beginning one of its own (ge|ïnd): its syllables,
// near enough.
int VowelGroups(std::string_view letters);

// The phonemes of an unstressed prefix as said ("ge" -> G @); their number, 0 for no prefix.
size_t PrefixPhonemes(std::string_view prefix, Phoneme (&out)[3]);

} // namespace vocanto

// Dutch spelling to sound for one morpheme: graphemes (digraphs, trigraphs, doubled consonants),
// vowel length from open and closed syllables, the schwa of unstressed e, and the syllables of
// the result. Stress, compounds and the assimilations across joints are the caller's.
#pragma once

#include "vocanto/core/Speech.h"
#include "vocanto/core/text/Windows1252.h"

#include <string_view>
#include <vector>

namespace vocanto {

// ë ï ö ü ä (Windows-1252): the letter starts a syllable of its own.
bool HasDiaeresis(char c);

// Appends the phones of one morpheme (lower-case letters, no compound joint in it) to out, with
// its syllables marked. wordEnd: nothing follows in the word (the final -en loses its n).
// Returns the morpheme's stressed syllable (0-based, counted from its first syllable), or -1
// when it has only schwas. Morphemes of more than MaxMorphemeLetters letters are cut there.
// stressSpelling: where the stressed ending is sought when not in the letters themselves, its
// positions those of the letters: a known stem before an ending that leaves its stress (morgen
// of morgen|tje has no stressed -ent) or the stem of its form before a vowel (systeem of
// system|en). stressedSyllable: the syllable a known stem stresses before an inflection
// (orkest|en), -1 for the rules' own.
constexpr size_t MaxMorphemeLetters = 48;
int SpellMorpheme(std::string_view letters, bool wordEnd, std::vector<Phone> &out,
                  std::string_view stressSpelling = {}, int stressedSyllable = -1);

} // namespace vocanto

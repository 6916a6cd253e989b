// Word stress: where a morpheme's stress falls (its stressed endings, else its first full
// syllable, or the closed penult of a learned word) and marking a syllable's phones with it.
#pragma once

#include "vocanto/core/Speech.h"

#include <string_view>
#include <vector>

namespace vocanto {

// A stressed ending of the morpheme's spelling (-eer, -tie, -teit, -isch, -in, -ij ...): the
// position of the letter whose vowel carries the stress, or -1 when no such ending applies.
// `beforeEnding` is set when the stress falls on the vowel before that position (natie,
// logisch), not on the one at it (prinses, student).
struct StressedEnding {
  int position = -1;
  bool beforeEnding = false;
};
StressedEnding FindStressedEnding(std::string_view morpheme);

// One syllable as the default rule sees it.
struct SyllableShape {
  Phoneme vowel = Phoneme::Schwa;
  int codaConsonants = 0; // after the vowel, up to the next vowel or the morpheme's end
  bool oneLetter = false; // the vowel is spelled with one letter (a e i o u y)
  bool beforeW = false;   // a w follows the vowel (zenuw, nieuw)
};
// The syllable that carries the stress of a morpheme with no stressed ending: the first whose
// vowel is not a schwa, a closed penult of a learned word ending in an open syllable, or the
// superheavy last of a word of two full syllables (katoen, papier). -1 for none.
int DefaultStressedSyllable(const SyllableShape *syllables, int count);

// Sets `stress` on every phone of syllable `syllable` (0-based) of phones [begin, end).
void MarkSyllableStress(std::vector<Phone> &phones, size_t begin, size_t end, int syllable,
                        Stress stress);

} // namespace vocanto

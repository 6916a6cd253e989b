/*
 * Splits a run of phones into syllables by flagging the phone that starts each one. MarkSyllables
 * walks from vowel to vowel and asks IsOnset how much of the cluster between them can open the
 * later syllable; the rest closes the earlier one. The flags live in the phones themselves, so
 * SyllableBegin and CountSyllables only read them and need MarkSyllables to have run on the range
 * first.
 */
#include "vocanto/core/pronunciation/Syllables.h"

namespace vocanto {

namespace {

using Ph = Phoneme;

bool IsLiquid(Ph p) { return p == Ph::L || p == Ph::R; }

// Two-consonant onsets: obstruent + liquid, s + consonant, and a few more Dutch has.
bool IsOnsetPair(Ph first, Ph second) {
  switch (first) {
  case Ph::P:
  case Ph::B:
  case Ph::K:
  case Ph::G:
  case Ph::F:
  case Ph::V:
  case Ph::X:
  case Ph::Gh:
    if (IsLiquid(second))
      return true;
    break;
  case Ph::T:
  case Ph::D:
    if (second == Ph::R)
      return true;
    break;
  default:
    break;
  }
  // T, D, K and P can reach this second switch after failing the first: D before W is no liquid
  // pair but still matches here.
  switch (first) {
  case Ph::S:
    return second == Ph::P || second == Ph::T || second == Ph::K || second == Ph::L ||
           second == Ph::M || second == Ph::N || second == Ph::W || second == Ph::X ||
           second == Ph::J;
  case Ph::Z:
  case Ph::D:
    return second == Ph::W;
  case Ph::T:
    return second == Ph::W || second == Ph::J || second == Ph::S || second == Ph::Sh;
  case Ph::K:
    return second == Ph::N || second == Ph::W;
  case Ph::W:
    return second == Ph::R;
  case Ph::P:
    return second == Ph::S || second == Ph::J;
  case Ph::N:
    return second == Ph::J;
  default:
    return false;
  }
}

} // namespace

bool IsOnset(const Phoneme *consonants, size_t count) {
  if (count == 0)
    return true;
  for (size_t i = 0; i < count; ++i)
    if (!IsConsonant(consonants[i]))
      return false;
  if (count == 1)
    return consonants[0] != Ph::Ng;
  if (count == 2)
    return IsOnsetPair(consonants[0], consonants[1]);
  if (count == 3) // spr, str, skr, sxr, spl, skl
    return consonants[0] == Ph::S && IsOnsetPair(consonants[1], consonants[2]) &&
           (consonants[1] == Ph::P || consonants[1] == Ph::T || consonants[1] == Ph::K ||
            consonants[1] == Ph::X) &&
           IsLiquid(consonants[2]);
  return false;
}

void MarkSyllables(std::vector<Phone> &phones, size_t begin, size_t end) {
  if (begin >= end)
    return;
  for (size_t i = begin; i < end; ++i)
    phones[i].syllableStart = false;
  phones[begin].syllableStart = true;
  // No index in the range equals end, so it stands for "no vowel yet": consonants before the first
  // vowel all stay in the first syllable.
  size_t previousVowel = end;
  for (size_t i = begin; i < end; ++i) {
    if (!IsVowel(phones[i].phoneme))
      continue;
    if (previousVowel != end) {
      // Consonants between the two vowels: the longest suffix that is an onset starts here.
      Phoneme cluster[8];
      size_t first = previousVowel + 1;
      size_t count = i - first;
      size_t onset = 0;
      if (count <= 8) {
        for (size_t k = 0; k < count; ++k)
          cluster[k] = phones[first + k].phoneme;
        // Longest first: for N S T R, the suffix S T R passes at length 3 and N closes the
        // syllable before. When even the last consonant fails, as a lone Ng does, onset stays 0
        // and the vowel itself starts the syllable.
        for (size_t length = count < 3 ? count : 3; length > 0; --length)
          if (IsOnset(cluster + count - length, length)) {
            onset = length;
            break;
          }
      } else {
        onset = 1;
      }
      phones[i - onset].syllableStart = true;
    }
    previousVowel = i;
  }
}

size_t SyllableBegin(const std::vector<Phone> &phones, size_t begin, size_t end, int syllable) {
  // Starts at -1 so that the first flagged phone counts as syllable 0.
  int seen = -1;
  for (size_t i = begin; i < end; ++i)
    if (phones[i].syllableStart && ++seen == syllable)
      return i;
  return end;
}

int CountSyllables(const std::vector<Phone> &phones, size_t begin, size_t end) {
  int count = 0;
  for (size_t i = begin; i < end; ++i)
    count += phones[i].syllableStart ? 1 : 0;
  return count;
}

} // namespace vocanto

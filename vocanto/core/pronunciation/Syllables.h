// Syllables of a phone sequence: one per vowel, the consonants between two vowels split by the
// maximum-onset rule over the onsets Dutch allows.
#pragma once

#include "vocanto/core/Speech.h"

#include <cstddef>
#include <vector>

namespace vocanto {

// Whether the consonants may begin a Dutch syllable together (pr, str, sx, kn, tj, ...).
// A single consonant is an onset except N; no onset is longer than three.
bool IsOnset(const Phoneme *consonants, size_t count);

// Sets syllableStart on the phones [begin, end): the first phone, and before every vowel but the
// first the longest valid onset of the consonants that precede it. A range without a vowel is one
// syllable.
void MarkSyllables(std::vector<Phone> &phones, size_t begin, size_t end);

// The index of the phone that starts syllable `syllable` (0-based) in [begin, end), or end.
size_t SyllableBegin(const std::vector<Phone> &phones, size_t begin, size_t end, int syllable);

int CountSyllables(const std::vector<Phone> &phones, size_t begin, size_t end);

} // namespace vocanto

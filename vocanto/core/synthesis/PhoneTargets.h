// The acoustic targets of every phoneme: what the synthesiser aims for, and the durations the
// prosody starts from. One read-only row per phoneme, in the order of the Phoneme enum.
//
// Formants are a man's (a voice's formant scale moves them); for consonants F1-F3 are the locus
// the neighbouring vowel's transitions start from. Amplitudes are in dB in the manner of Klatt
// (1980): 60 is a full vowel, every 6 dB halves, 0 or less is off.
#pragma once

#include "vocanto/core/Phonemes.h"

#include <cstdint>

namespace vocanto {

constexpr int FormantCount = 5;  // F1-F5 in the cascade branch
constexpr int ParallelCount = 5; // A2-A6 in the parallel branch

struct PhoneTarget {
  float formant[FormantCount];   // Hz, a man's vocal tract
  float bandwidth[FormantCount]; // Hz
  float female[3];               // F1-F3 of a woman, Hz (vowels; 0: the man's, scaled)
  float offglide[3];             // F1-F3 at the end of a diphthong, a man's (0: none)
  float locusWeight; // k in onset = locus + k (vowel - locus): 0 a fixed locus, 1 the vowel's
  float nasalPole;   // Hz; the nasal pole and zero cancel when equal (oral sounds)
  float nasalZero;   // Hz
  float voicing;     // AV, dB: the glottal source into the cascade (voice bar in a closure)
  float aspiration;  // AH, dB: noise into the cascade (h, a plosive's release)
  float frication;   // AF, dB: noise into the parallel branch (fricatives, bursts)
  float parallel[ParallelCount]; // A2-A6, dB: the frication spectrum by place
  float bypass;                  // AB, dB: flat frication past the formants (labials)
  float f6;                      // Hz: the parallel branch's sixth resonator (sibilants)
  float burstMs;                 // plosives: length of the burst at the release
  float releaseMs;               // plosives: burst plus aspiration, the voice onset time
  uint16_t inherentMs; // duration in a stressed syllable at normal tempo, before context rules
  uint16_t minimumMs;  // the floor that shortening rules approach (Klatt 1979)
};

const PhoneTarget &Target(Phoneme phoneme);

// Milliseconds, for the duration rules of the prosody.
int InherentDuration(Phoneme phoneme);
int MinimumDuration(Phoneme phoneme);

} // namespace vocanto

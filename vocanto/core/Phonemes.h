// The Dutch phoneme inventory, defined once. Every stage reads it: the front end writes
// phonemes, the prosody looks up their class, the synthesiser their targets (by index).
//
// The notation is ASCII and close to SAMPA for Dutch: one symbol per phoneme, some of two
// characters ("a:", "Ei"). In a transcription, ' marks primary stress and , secondary stress
// (both before their syllable), . separates syllables, and a space separates words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vocanto {

// Order matters only to the tables indexed by it (phone targets, durations); append new
// phonemes at the end of their group and extend those tables with them.
enum class Phoneme : uint8_t {
  Pause, // silence between words or phrases: "_"
  // Short (lax) vowels and schwa
  I,
  E,
  A,
  O,
  Y,
  Schwa,
  // Long (tense) vowels
  Ii,
  Yy,
  Uu,
  Aa,
  Ee,
  Eu,
  Oo,
  // Diphthongs
  Ei,
  Ui,
  Au,
  // Long vowels of loanwords (crème, freule, zone)
  EE,
  OE,
  OO,
  // Plosives
  P,
  B,
  T,
  D,
  K,
  G,
  // Fricatives
  F,
  V,
  S,
  Z,
  Sh,
  Zh,
  X,
  Gh,
  H,
  // Sonorants
  M,
  N,
  Ng,
  L,
  R,
  W,
  J,
  Count
};

constexpr int PhonemeCount = static_cast<int>(Phoneme::Count);

enum class PhoneClass : uint8_t {
  Pause,
  Vowel,
  Diphthong,
  Plosive,
  Fricative,
  Nasal,
  Liquid,
  Glide
};

enum class Place : uint8_t {
  None,
  // consonants
  Bilabial,
  Labiodental,
  Alveolar,
  Postalveolar,
  Palatal,
  Velar,
  Uvular,
  Glottal,
  // vowels, by their tongue position
  Front,
  Central,
  Back
};

struct PhonemeInfo {
  Phoneme phoneme;
  const char *symbol; // the engine's notation
  const char *ipa;    // UTF-8
  PhoneClass phoneClass;
  bool voiced;
  Place place;
  bool longVowel;      // tense/long vowels and diphthongs
  bool rounded;        // vowels only
  const char *example; // a Dutch word that has it
};

const PhonemeInfo &Info(Phoneme phoneme);
// Every phoneme in enum order, Pause first.
const std::vector<PhonemeInfo> &PhonemeTable();

bool IsVowel(Phoneme phoneme);     // vowels, schwa and diphthongs: a syllable's nucleus
bool IsConsonant(Phoneme phoneme); // neither vowel nor pause
bool IsObstruent(Phoneme phoneme); // plosive or fricative

// The voiced partner of a voiceless obstruent and back (p-b, t-d, k-g, f-v, s-z, S-Z, x-G);
// phonemes without a partner are returned unchanged.
Phoneme Voiced(Phoneme phoneme);
Phoneme Devoiced(Phoneme phoneme);

// The phoneme whose symbol is the longest match at the start of text, with its length.
std::optional<std::pair<Phoneme, size_t>> MatchSymbol(std::string_view text);

} // namespace vocanto

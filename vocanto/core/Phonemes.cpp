/*
 * Holds the phoneme inventory as one table and answers questions about it: class, voiced or
 * voiceless partner, and which phoneme a piece of notation begins with. The class tests go through
 * Info, which uses the phoneme's numeric value as row index, so the table's order is part of its
 * meaning. Voicing partners come from a separate list of pairs.
 */
#include "vocanto/core/Phonemes.h"

#include <cassert>

namespace vocanto {

namespace {

using C = PhoneClass;
using P = Place;
using Ph = Phoneme;

// Rows must stand in the order of the Phoneme values: a row out of place would make Info describe
// the wrong phoneme. The table is built on the first call, so code that runs during static
// initialisation can use it too.
const std::vector<PhonemeInfo> &Table() {
  static const std::vector<PhonemeInfo> table = {
      {Ph::Pause, "_", "", C::Pause, false, P::None, false, false, ""},
      {Ph::I, "I", "ɪ", C::Vowel, true, P::Front, false, false, "pit"},
      {Ph::E, "E", "ɛ", C::Vowel, true, P::Front, false, false, "pet"},
      {Ph::A, "A", "ɑ", C::Vowel, true, P::Back, false, false, "pat"},
      {Ph::O, "O", "ɔ", C::Vowel, true, P::Back, false, true, "pot"},
      {Ph::Y, "Y", "ʏ", C::Vowel, true, P::Central, false, true, "put"},
      {Ph::Schwa, "@", "ə", C::Vowel, true, P::Central, false, false, "de"},
      {Ph::Ii, "i", "i", C::Vowel, true, P::Front, true, false, "piet"},
      {Ph::Yy, "y", "y", C::Vowel, true, P::Front, true, true, "fuut"},
      {Ph::Uu, "u", "u", C::Vowel, true, P::Back, true, true, "poet"},
      {Ph::Aa, "a:", "aː", C::Vowel, true, P::Central, true, false, "paat"},
      {Ph::Ee, "e:", "eː", C::Vowel, true, P::Front, true, false, "peet"},
      {Ph::Eu, "2:", "øː", C::Vowel, true, P::Front, true, true, "peut"},
      {Ph::Oo, "o:", "oː", C::Vowel, true, P::Back, true, true, "poot"},
      {Ph::Ei, "Ei", "ɛi", C::Diphthong, true, P::Front, true, false, "ijs"},
      {Ph::Ui, "9y", "œy", C::Diphthong, true, P::Front, true, true, "huis"},
      {Ph::Au, "Au", "ʌu", C::Diphthong, true, P::Back, true, true, "koud"},
      {Ph::EE, "E:", "ɛː", C::Vowel, true, P::Front, true, false, "crème"},
      {Ph::OE, "9:", "œː", C::Vowel, true, P::Front, true, true, "freule"},
      {Ph::OO, "O:", "ɔː", C::Vowel, true, P::Back, true, true, "zone"},
      {Ph::P, "p", "p", C::Plosive, false, P::Bilabial, false, false, "pak"},
      {Ph::B, "b", "b", C::Plosive, true, P::Bilabial, false, false, "bak"},
      {Ph::T, "t", "t", C::Plosive, false, P::Alveolar, false, false, "tak"},
      {Ph::D, "d", "d", C::Plosive, true, P::Alveolar, false, false, "dak"},
      {Ph::K, "k", "k", C::Plosive, false, P::Velar, false, false, "kat"},
      {Ph::G, "g", "ɡ", C::Plosive, true, P::Velar, false, false, "goal"},
      {Ph::F, "f", "f", C::Fricative, false, P::Labiodental, false, false, "fiets"},
      {Ph::V, "v", "v", C::Fricative, true, P::Labiodental, false, false, "vat"},
      {Ph::S, "s", "s", C::Fricative, false, P::Alveolar, false, false, "sok"},
      {Ph::Z, "z", "z", C::Fricative, true, P::Alveolar, false, false, "zak"},
      {Ph::Sh, "S", "ʃ", C::Fricative, false, P::Postalveolar, false, false, "sjaal"},
      {Ph::Zh, "Z", "ʒ", C::Fricative, true, P::Postalveolar, false, false, "garage"},
      {Ph::X, "x", "x", C::Fricative, false, P::Velar, false, false, "toch"},
      {Ph::Gh, "G", "ɣ", C::Fricative, true, P::Velar, false, false, "goed"},
      {Ph::H, "h", "ɦ", C::Fricative, true, P::Glottal, false, false, "hand"},
      {Ph::M, "m", "m", C::Nasal, true, P::Bilabial, false, false, "man"},
      {Ph::N, "n", "n", C::Nasal, true, P::Alveolar, false, false, "nat"},
      {Ph::Ng, "N", "ŋ", C::Nasal, true, P::Velar, false, false, "lang"},
      {Ph::L, "l", "l", C::Liquid, true, P::Alveolar, false, false, "land"},
      {Ph::R, "r", "r", C::Liquid, true, P::Alveolar, false, false, "rat"},
      {Ph::W, "w", "ʋ", C::Glide, true, P::Labiodental, false, false, "wat"},
      {Ph::J, "j", "j", C::Glide, true, P::Palatal, false, false, "jas"},
  };
  return table;
}

struct Pair {
  Phoneme voiceless, voiced;
};
// Covers each plosive and fricative of the table except H, which is voiced and has no voiceless
// partner here. No phoneme occurs twice, so the order of the pairs does not matter.
constexpr Pair VoicingPairs[] = {{Ph::P, Ph::B}, {Ph::T, Ph::D},   {Ph::K, Ph::G}, {Ph::F, Ph::V},
                                 {Ph::S, Ph::Z}, {Ph::Sh, Ph::Zh}, {Ph::X, Ph::Gh}};

} // namespace

const std::vector<PhonemeInfo> &PhonemeTable() {
  // Compares only the number of rows, not their order, and does nothing in builds with NDEBUG.
  // Info reads the table without passing through here.
  assert(Table().size() == static_cast<size_t>(PhonemeCount));
  return Table();
}

// There is no range check, so the value must be below PhonemeCount.
const PhonemeInfo &Info(Phoneme phoneme) { return Table()[static_cast<size_t>(phoneme)]; }

// Diphthongs count as vowels, so Ei, Ui and Au give true as well.
bool IsVowel(Phoneme phoneme) {
  PhoneClass c = Info(phoneme).phoneClass;
  return c == C::Vowel || c == C::Diphthong;
}

// Pause needs its own test: it is no vowel either and would otherwise count as a consonant.
// Nasals, liquids and glides do count.
bool IsConsonant(Phoneme phoneme) { return phoneme != Ph::Pause && !IsVowel(phoneme); }

// H is classed as a fricative, so it is an obstruent too, although the voicing functions leave it
// unchanged.
bool IsObstruent(Phoneme phoneme) {
  PhoneClass c = Info(phoneme).phoneClass;
  return c == C::Plosive || c == C::Fricative;
}

// Gives T as D. A phoneme that is already voiced, or has no partner, comes back as it is, so
// callers need not test first.
Phoneme Voiced(Phoneme phoneme) {
  for (const Pair &pair : VoicingPairs)
    if (pair.voiceless == phoneme)
      return pair.voiced;
  return phoneme;
}

// The reverse of Voiced: Gh gives X. Vowels, nasals, liquids, glides and H are voiced too but
// stand in no pair, so they stay as they are.
Phoneme Devoiced(Phoneme phoneme) {
  for (const Pair &pair : VoicingPairs)
    if (pair.voiced == phoneme)
      return pair.voiceless;
  return phoneme;
}

// Finds the longest symbol at the start of the text and returns its length too, so a caller knows
// how far to move on. "Eis" matches "E" first and then the longer "Ei", giving Ei and 2. Case
// matters: "s" is S but "S" is Sh. Empty text, or a start that is no complete symbol, such as "a"
// without its colon, gives nullopt.
std::optional<std::pair<Phoneme, size_t>> MatchSymbol(std::string_view text) {
  std::optional<std::pair<Phoneme, size_t>> best;
  for (const PhonemeInfo &info : Table()) {
    std::string_view symbol = info.symbol;
    // Pause is skipped, so "_" is never matched. The size test rules out symbols longer than the
    // text that is left.
    if (info.phoneme == Ph::Pause || symbol.size() > text.size())
      continue;
    if (text.substr(0, symbol.size()) == symbol && (!best || symbol.size() > best->second))
      best = std::make_pair(info.phoneme, symbol.size());
  }
  return best;
}

} // namespace vocanto

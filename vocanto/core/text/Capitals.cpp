#include "vocanto/core/text/Capitals.h"

#include "vocanto/core/pronunciation/Lexicon.h"
#include "vocanto/core/text/SortedWords.h"
#include "vocanto/core/text/Windows1252.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vocanto {

namespace {

using List = SortedWords;

// Acronyms Dutch says as a word although they are short or look unpronounceable.
const List &SaidAsWords() {
  static const List list = Sorted({"aids", "apt",   "cao",  "dos",  "gnu",  "iso",  "lan", "nasa",
                                   "navo", "pin",   "ram",  "rom",  "sars", "unix", "vut", "wan",
                                   "wifi", "ascii", "havo", "mavo", "fifa", "bios", "arch"});
  return list;
}

// Acronyms Dutch spells although their shape would let them be said.
const List &Spelled() {
  static const List list = Sorted({"anwb", "aivd", "eeg", "html", "http", "https", "knmi", "knvb",
                                   "ncrv", "rivm", "vpro", "uefa", "uuid", "www"});
  return list;
}

bool IsConsonant(char c) {
  char base = BaseLetter(c);
  return base != 0 && !IsVowelLetter(c);
}

// Consonant clusters Dutch (with its common loans) has before the first vowel of a word ...
const List &Onsets() {
  static const List list =
      Sorted({"bl", "br", "ch", "chr", "cl", "cr", "dr", "dw",  "fl",  "fr",  "gl",  "gn",
              "gr", "kl", "kn", "kr",  "kw", "ph", "pl", "pr",  "ps",  "sc",  "sch", "schr",
              "sh", "sj", "sk", "sl",  "sm", "sn", "sp", "spl", "spr", "squ", "st",  "str",
              "sw", "th", "tj", "tr",  "ts", "tw", "vl", "vr",  "wr",  "zw"});
  return list;
}

// ... and after the last (one consonant other than c, q, j, v or h is always fine).
const List &Codas() {
  static const List list =
      Sorted({"ch",   "cht", "ck",  "ct",   "ds",  "dt",  "ff",  "ft",  "gs",  "gt",  "ks",  "kt",
              "ld",   "lf",  "lft", "lk",   "ll",  "lm",  "lp",  "ls",  "lst", "lt",  "mp",  "mps",
              "mpt",  "ms",  "mt",  "nc",   "nd",  "nds", "ng",  "ngs", "ngt", "nk",  "nks", "nkt",
              "ns",   "nst", "nt",  "nts",  "ps",  "pt",  "rd",  "rf",  "rg",  "rk",  "rm",  "rn",
              "rp",   "rs",  "rst", "rt",   "rts", "sh",  "sk",  "sp",  "ss",  "st",  "th",  "ts",
              "tt",   "tz",  "kst", "ngst", "fst", "pst", "gst", "rft", "rgt", "rkt", "rmt", "rnt",
              "chts", "ght", "lms", "rms",  "rgs", "rks", "lks", "mst", "nkst"});
  return list;
}

bool IsOnset(std::string_view cluster) { return cluster.size() <= 1 || InList(Onsets(), cluster); }

bool IsCoda(std::string_view cluster) {
  if (cluster.empty())
    return true;
  if (cluster.size() == 1)
    return std::string_view("cqjvh").find(cluster[0]) == std::string_view::npos;
  return InList(Codas(), cluster);
}

// Consonants between two vowels: a coda of one syllable and an onset of the next.
bool IsMedial(std::string_view cluster) {
  for (size_t split = 0; split <= cluster.size(); ++split)
    if ((split == 0 || IsCoda(cluster.substr(0, split))) && IsOnset(cluster.substr(split)))
      return true;
  return false;
}

} // namespace

bool IsPronounceable(std::string_view letters) {
  // The letters without accents (ŠKODA has the onset sk), the j of ij a vowel (BESCHRIJVING).
  std::string word;
  for (char c : letters)
    word += c == 'j' && !word.empty() && word.back() == 'i' ? 'i' : BaseLetter(c);
  size_t i = 0;
  while (i < word.size() && IsConsonant(word[i]))
    ++i;
  if (i == word.size() || !IsOnset(std::string_view(word).substr(0, i)))
    return false;
  while (i < word.size()) {
    const size_t vowels = i;
    while (i < word.size() && !IsConsonant(word[i]))
      ++i;
    // No Dutch word has one vowel letter three times over (IEEE, AAAA are spelled).
    for (size_t v = vowels; v + 2 < i; ++v)
      if (word[v] == word[v + 1] && word[v] == word[v + 2])
        return false;
    const size_t start = i;
    while (i < word.size() && IsConsonant(word[i]))
      ++i;
    const std::string_view cluster = std::string_view(word).substr(start, i - start);
    // A final c is a loan's (EXEC), between vowels it is no coda (ACPI is spelled).
    if (i == word.size() ? !(cluster == "c" || IsCoda(cluster)) : !IsMedial(cluster))
      return false;
  }
  return true;
}

bool IsSpelledAcronym(std::string_view word) { return InList(Spelled(), word); }

CapitalsReading ReadingOfCapitals(std::string_view word) {
  if (InList(SaidAsWords(), word))
    return CapitalsReading::Word;
  const bool vowel = std::any_of(word.begin(), word.end(), [](char c) { return IsVowelLetter(c); });
  if (!vowel || InList(Spelled(), word))
    return CapitalsReading::Spelled;
  // Our lexicon's words, but not the letter names it has (ES, EL are spelled).
  if (word.size() == 3 && LookupLexicon(word))
    return CapitalsReading::Word;
  if (word.size() <= 3)
    return CapitalsReading::Short;
  return IsPronounceable(word) ? CapitalsReading::Word : CapitalsReading::Spelled;
}

} // namespace vocanto

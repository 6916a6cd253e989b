#include "vocanto/core/pronunciation/Lexicon.h"

#include "vocanto/core/pronunciation/Pronouncer.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace vocanto {

namespace {

// Keys point into the table's string literals, which live as long as the program.
using ParsedLexicon = std::unordered_map<std::string_view, std::vector<Phone>>;

ParsedLexicon Parse() {
  ParsedLexicon words;
  LexiconTable table = LexiconEntries();
  words.reserve(table.size);
  for (const LexiconEntry &entry : table)
    // An entry that does not parse is left out (the lexicon's test names it); the first of
    // two entries of one spelling wins.
    if (std::optional<std::vector<Phone>> phones = ParseNotation(entry.transcription))
      words.emplace(entry.spelling, std::move(*phones));
  return words;
}

// The numerals a number word is made of. "een" inside a number is the numeral, said as "één".
constexpr std::array<std::string_view, 29> Cardinals = {
    "een",       "twee",     "drie",      "vier",    "vijf",    "zes",      "zeven",    "acht",
    "negen",     "tien",     "elf",       "twaalf",  "dertien", "veertien", "vijftien", "zestien",
    "zeventien", "achttien", "negentien", "twintig", "dertig",  "veertig",  "vijftig",  "zestig",
    "zeventig",  "tachtig",  "negentig",  "honderd", "duizend"};
constexpr std::array<std::string_view, 9> Units = {"een", "twee",  "drie", "vier", "vijf",
                                                   "zes", "zeven", "acht", "negen"};
constexpr std::array<std::string_view, 8> Tens = {"twintig", "dertig",   "veertig", "vijftig",
                                                  "zestig",  "zeventig", "tachtig", "negentig"};

const std::vector<Phone> *NumeralPhones(std::string_view numeral) {
  return LookupLexicon(numeral == "een" ? std::string_view("\xE9\xE9n") : numeral);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The longest numeral at the start of text: a cardinal, or 21-99 ("vijfentwintig",
// "tweeëntwintig"); empty when there is none.
std::string_view LongestNumeral(std::string_view text) {
  std::string_view best;
  for (std::string_view unit : Units) {
    if (!StartsWith(text, unit))
      continue;
    std::string_view rest = text.substr(unit.size());
    std::string_view link = (unit == "twee" || unit == "drie") ? "\xEB"
                                                                 "n"
                                                               : "en";
    if (!StartsWith(rest, link))
      continue;
    for (std::string_view ten : Tens)
      if (StartsWith(rest.substr(link.size()), ten))
        best = text.substr(0, unit.size() + link.size() + ten.size());
  }
  for (std::string_view cardinal : Cardinals)
    if (cardinal.size() > best.size() && StartsWith(text, cardinal))
      best = cardinal;
  return best;
}

// Appends a numeral's phones at a joint inside the number word: its stress made secondary, a
// consonant said twice said once (honderddertig), v z G devoiced after a voiceless obstruent
// (honderdzes).
void AppendNumeral(const std::vector<Phone> &phones, std::vector<Phone> &out) {
  size_t first = out.size();
  for (Phone phone : phones) {
    if (phone.stress == Stress::Primary)
      phone.stress = Stress::Secondary;
    out.push_back(phone);
  }
  if (first == 0)
    return;
  Phoneme before = out[first - 1].phoneme, after = out[first].phoneme;
  if (before == after || (before == Phoneme::T && after == Phoneme::D)) {
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(first) - 1);
    return;
  }
  if (IsObstruent(before) && !Info(before).voiced &&
      (after == Phoneme::V || after == Phoneme::Z || after == Phoneme::Gh))
    out[first].phoneme = Devoiced(after);
}

// The ordinals that may end a number word, as the lexicon has them.
bool IsOrdinal(std::string_view spelling) {
  constexpr std::string_view Ordinals[] = {
      "eerste",      "tweede",     "derde",       "vierde",     "vijfde",      "zesde",
      "zevende",     "achtste",    "negende",     "tiende",     "elfde",       "twaalfde",
      "dertiende",   "veertiende", "vijftiende",  "zestiende",  "zeventiende", "achttiende",
      "negentiende", "twintigste", "dertigste",   "veertigste", "vijftigste",  "zestigste",
      "zeventigste", "tachtigste", "negentigste", "honderdste", "duizendste"};
  for (std::string_view ordinal : Ordinals)
    if (spelling == ordinal)
      return LookupLexicon(spelling) != nullptr;
  return false;
}

// -ste after a cardinal: a syllable of its own, s t @ (vijfentwintig.st@).
void AppendOrdinalSuffix(std::vector<Phone> &phones) {
  phones.push_back({Phoneme::S, Stress::None, true});
  phones.push_back({Phoneme::T, Stress::None, false});
  phones.push_back({Phoneme::Schwa, Stress::None, false});
}

// The stressed syllable of the last numeral (its last stressed one) becomes the word's primary.
void StressLastNumeral(std::vector<Phone> &phones) {
  size_t i = phones.size();
  while (i > 0 && phones[i - 1].stress == Stress::None)
    --i;
  if (i == 0)
    return;
  size_t start = i - 1;
  while (start > 0 && !phones[start].syllableStart)
    --start;
  for (size_t k = start; k < phones.size() && (k == start || !phones[k].syllableStart); ++k)
    phones[k].stress = Stress::Primary;
}

} // namespace

const std::vector<Phone> *LookupLexicon(std::string_view spelling) {
  static const ParsedLexicon words = Parse();
  auto found = words.find(spelling);
  return found == words.end() ? nullptr : &found->second;
}

bool LookupNumber(std::string_view spelling, std::vector<Phone> &out) {
  std::vector<Phone> phones;
  size_t numerals = 0;
  while (!spelling.empty()) {
    if (numerals > 0 && IsOrdinal(spelling)) { // honderdvierde, tweeduizendste
      AppendNumeral(*LookupLexicon(spelling), phones);
      ++numerals;
      break;
    }
    std::string_view numeral = LongestNumeral(spelling);
    const std::vector<Phone> *numeralPhones = numeral.empty() ? nullptr : NumeralPhones(numeral);
    if (!numeralPhones)
      return false;
    AppendNumeral(*numeralPhones, phones);
    ++numerals;
    spelling.remove_prefix(numeral.size());
    if (spelling == "ste") { // vijfentwintigste, honderdtwintigste
      AppendOrdinalSuffix(phones);
      numerals = std::max<size_t>(numerals, 2);
      break;
    }
  }
  if (numerals < 2)
    return false;
  StressLastNumeral(phones);
  out.insert(out.end(), phones.begin(), phones.end());
  return true;
}

} // namespace vocanto

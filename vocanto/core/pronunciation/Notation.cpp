// The engine's notation of phones: symbols of Phonemes.h, ' and , before a stressed syllable,
// . between syllables.
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/pronunciation/Syllables.h"

namespace vocanto {

std::string ToNotation(const std::vector<Phone> &phones) {
  std::string text;
  for (size_t i = 0; i < phones.size(); ++i) {
    const Phone &phone = phones[i];
    if (phone.syllableStart || i == 0) {
      if (i > 0)
        text += '.';
      if (phone.stress == Stress::Primary)
        text += '\'';
      else if (phone.stress == Stress::Secondary)
        text += ',';
    }
    text += Info(phone.phoneme).symbol;
  }
  return text;
}

std::optional<std::vector<Phone>> ParseNotation(std::string_view notation) {
  // Marks split the notation into segments; with dots each segment is one syllable, without
  // them the syllables of a segment follow from the maximum-onset rule.
  std::vector<Phone> phones;
  bool dots = notation.find('.') != std::string_view::npos;
  bool segmentOpen = false; // a mark was read and its segment has no phone yet
  Stress pending = Stress::None;
  size_t segmentBegin = 0;
  auto closeSegment = [&]() -> bool {
    size_t end = phones.size();
    bool vowel = false;
    int vowels = 0;
    for (size_t k = segmentBegin; k < end; ++k)
      if (IsVowel(phones[k].phoneme)) {
        vowel = true;
        ++vowels;
      }
    if (!vowel || (dots && vowels > 1))
      return false;
    MarkSyllables(phones, segmentBegin, end);
    return true;
  };
  for (size_t i = 0; i < notation.size();) {
    char c = notation[i];
    if (c == '.' || c == '\'' || c == ',') {
      bool atStart = phones.empty() && !segmentOpen;
      if (segmentOpen && !(c != '.' && notation[i - 1] == '.'))
        return std::nullopt; // two marks in a row (other than a dot then a stress mark)
      if (c == '.' && atStart)
        return std::nullopt;
      if (!phones.empty() && !segmentOpen && !closeSegment())
        return std::nullopt;
      if (!segmentOpen)
        segmentBegin = phones.size();
      segmentOpen = true;
      if (c != '.')
        pending = c == '\'' ? Stress::Primary : Stress::Secondary;
      ++i;
      continue;
    }
    auto match = MatchSymbol(notation.substr(i));
    if (!match)
      return std::nullopt;
    Phone phone;
    phone.phoneme = match->first;
    if (segmentOpen) {
      segmentOpen = false;
      phone.stress = pending; // the stress runs on over the syllable below
      pending = Stress::None;
    }
    phones.push_back(phone);
    i += match->second;
  }
  if (phones.empty() || segmentOpen || !closeSegment())
    return std::nullopt;
  // Spread each segment's stress over the phones of its first syllable.
  for (size_t i = 0; i < phones.size(); ++i)
    if (!phones[i].syllableStart && i > 0 && phones[i].stress == Stress::None)
      phones[i].stress = phones[i - 1].stress;
  return phones;
}

} // namespace vocanto

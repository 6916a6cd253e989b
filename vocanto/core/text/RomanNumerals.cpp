/*
 * Adds up a numeral's letters, then writes the sum back and compares, so a string that is not the
 * usual spelling of its value gives 0.
 */
#include "vocanto/core/text/RomanNumerals.h"

#include <string>

namespace vocanto {

namespace {

std::string Written(uint32_t value) {
  // Largest first, with the subtractive pairs in between, so 4 comes out as IV and never as IIII.
  static const struct {
    uint32_t value;
    const char *letters;
  } parts[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
               {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string out;
  for (const auto &part : parts)
    for (; value >= part.value; value -= part.value)
      out += part.letters;
  return out;
}

uint32_t LetterValue(char c) {
  switch (c) {
  case 'I': return 1;
  case 'V': return 5;
  case 'X': return 10;
  case 'L': return 50;
  case 'C': return 100;
  case 'D': return 500;
  case 'M': return 1000;
  default: return 0;
  }
}

} // namespace

uint32_t RomanValue(std::string_view capitals) {
  // The longest numeral up to 3999 has 15 letters: MMMDCCCLXXXVIII, 3888.
  if (capitals.empty() || capitals.size() > 15)
    return 0;
  int32_t value = 0;
  for (size_t i = 0; i < capitals.size(); ++i) {
    const int32_t letter = static_cast<int32_t>(LetterValue(capitals[i]));
    if (letter == 0)
      return 0;
    const int32_t next =
        i + 1 < capitals.size() ? static_cast<int32_t>(LetterValue(capitals[i + 1])) : 0;
    // XIX gives 10 - 1 + 10 = 19. IIX gives 1 - 1 + 10 = 10, which is written X and so fails
    // below.
    value += next > letter ? -letter : letter;
  }
  // Only the usual form counts: the value written back gives the same letters.
  if (value < 1 || value > 3999 || Written(static_cast<uint32_t>(value)) != capitals)
    return 0;
  return static_cast<uint32_t>(value);
}

} // namespace vocanto

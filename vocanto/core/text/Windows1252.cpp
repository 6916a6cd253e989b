/*
 * Sorts the 256 byte values once, at compile time, so that each question about a byte is a single
 * table lookup. MakeTable enters the letters first, setting case and base letter together, and
 * then gives the other bytes their kind. A byte that no step names stays Skipped, with itself as
 * lower case and 0 as base letter.
 */
#include "vocanto/core/text/Windows1252.h"

#include <array>
#include <initializer_list>

namespace vocanto {

namespace {

struct CharInfo {
  CharKind kind = CharKind::Skipped;
  bool upper = false;
  unsigned char lower = 0; // the byte itself when it is no upper-case letter
  unsigned char base = 0;  // lower-case letter without accent, 0 for no letter
};

constexpr std::array<CharInfo, 256> MakeTable() {
  std::array<CharInfo, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c].lower = static_cast<unsigned char>(c);
  // Upper case follows from c differing from lower, so a letter without a lower-case partner in
  // the table must be entered with itself as lower.
  auto letter = [&table](int c, int lower, char base) {
    table[c].kind = CharKind::Letter;
    table[c].upper = c != lower;
    table[c].lower = static_cast<unsigned char>(lower);
    table[c].base = static_cast<unsigned char>(base);
  };
  for (int c = 'a'; c <= 'z'; ++c) {
    letter(c, c, static_cast<char>(c));
    letter(c - 32, c, static_cast<char>(c));
  }
  // 0xC0-0xDF in upper case (0xDF, sharp s, has no upper case here), 0xE0-0xFF in lower case.
  const char *bases = "aaaaaaaceeeeiiiidnooooo*ouuuuyts";
  // At i = 7 the base 'c' serves both 0xC7 (Ç) and 0xE7 (ç). The '*' holds the place of 0xD7 and
  // 0xF7, so the letters after it keep their index.
  for (int i = 0; i < 32; ++i) {
    if (bases[i] == '*')
      continue; // × and ÷
    // The usual distance of 32 would make ß the capital of ÿ, so both are entered as lower-case
    // letters of their own.
    if (0xC0 + i == 0xDF) {
      letter(0xDF, 0xDF, 's');
      letter(0xFF, 0xFF, 'y');
      continue;
    }
    letter(0xC0 + i, 0xE0 + i, bases[i]);
    letter(0xE0 + i, 0xE0 + i, bases[i]);
  }
  letter(0x8A, 0x9A, 's'); // Š š
  letter(0x9A, 0x9A, 's');
  letter(0x8C, 0x9C, 'o'); // Œ œ
  letter(0x9C, 0x9C, 'o');
  letter(0x8E, 0x9E, 'z'); // Ž ž
  letter(0x9E, 0x9E, 'z');
  letter(0x9F, 0xFF, 'y'); // Ÿ ÿ
  for (int c = '0'; c <= '9'; ++c)
    table[c].kind = CharKind::Digit;
  for (int c : std::initializer_list<int>{' ', '\t', '\v', '\f', 0xA0})
    table[c].kind = CharKind::Space;
  table['\r'].kind = CharKind::LineBreak;
  table['\n'].kind = CharKind::LineBreak;
  for (int c : std::initializer_list<int>{
           '.',  ',',  ';',  ':',  '!',  '?',  '(',  ')',  '[',  ']',  '{',  '}',  '"',  '\'', '-',
           0x91, 0x92, 0x93, 0x94, 0x84, 0x8B, 0x9B, 0xAB, 0xBB, 0x96, 0x97, 0x85, 0xA1, 0xBF})
    table[c].kind = CharKind::Punctuation;
  for (int c :
       std::initializer_list<int>{'%',  '&',  0x80, '$',  '+',  '=',  '@',  '#',  '/',  '*',  '<',
                                  '>',  0xA7, 0xA3, 0xA5, 0xB0, '~',  '^',  '_',  '|',  '\\', 0xD7,
                                  0xF7, 0xB1, 0xB5, 0x89, 0xB2, 0xB3, 0xBC, 0xBD, 0xBE, 0xA9})
    table[c].kind = CharKind::Sign;
  return table;
}

constexpr std::array<CharInfo, 256> Table = MakeTable();

} // namespace

// An unsigned char index runs from 0 to 255 and cannot leave the table; a signed char could be
// negative.
CharKind KindOf(unsigned char c) { return Table[c].kind; }
bool IsUpper(unsigned char c) { return Table[c].upper; }
unsigned char ToLower(unsigned char c) { return Table[c].lower; }
unsigned char BaseLetter(unsigned char c) { return Table[c].base; }

// Judges by the base letter, so é counts as e and Œ as o; a byte that is no letter has base 0 and
// gives false.
bool IsVowelLetter(unsigned char c) {
  switch (Table[c].base) {
  case 'a':
  case 'e':
  case 'i':
  case 'o':
  case 'u':
  case 'y':
    return true;
  default:
    return false;
  }
}

} // namespace vocanto

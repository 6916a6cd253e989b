// What each byte of Windows-1252 text is to the text analysis: a letter (with its lower case
// and its letter without accent), a digit, punctuation, a sign, white space, or nothing at all.
#pragma once

#include <cstdint>

namespace vocanto {

enum class CharKind : uint8_t {
  Skipped,     // no letter, digit, punctuation or sign (control bytes, unassigned bytes, 0)
  Space,       // space, tab, no-break space, form feed, vertical tab
  LineBreak,   // CR or LF (CR LF is one line break of two characters)
  Letter,      // A-Z, a-z, the Latin letters of 0xC0-0xFF (not × ÷), Š š Œ œ Ž ž Ÿ
  Digit,       // 0-9
  Punctuation, // . , ; : ! ? brackets, quotes, dashes, the ellipsis
  Sign         // % & € $ + = @ # / * < > § ° ... : said in words, depending on the mode
};

CharKind KindOf(unsigned char c);

inline bool IsLetter(unsigned char c) { return KindOf(c) == CharKind::Letter; }
inline bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool IsLetterOrDigit(unsigned char c) { return IsLetter(c) || IsDigit(c); }
// ' and ’, and the acute accent ´ that stands for one (commando´s).
inline bool IsApostrophe(unsigned char c) { return c == '\'' || c == 0x92 || c == 0xB4; }

bool IsUpper(unsigned char c);          // an upper-case letter
unsigned char ToLower(unsigned char c); // letters to lower case, every other byte unchanged
// The lower-case letter without its accent (é -> e, Ç -> c, ß -> s); 0 for a byte that is no
// letter.
unsigned char BaseLetter(unsigned char c);
// a e i o u y, with or without an accent.
bool IsVowelLetter(unsigned char c);

// The same for the chars of a spelling. A letter's lower case, or 0 for a byte that is no letter.
inline char LowerLetter(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return IsLetter(b) ? static_cast<char>(ToLower(b)) : '\0';
}
inline char BaseLetter(char c) {
  return static_cast<char>(BaseLetter(static_cast<unsigned char>(c)));
}
inline bool IsVowelLetter(char c) { return IsVowelLetter(static_cast<unsigned char>(c)); }

} // namespace vocanto

/*
 * Gives the Dutch words for single Windows-1252 bytes, where an empty view means there is nothing
 * to say. The arithmetic and address lookups override a few names for their context and take the
 * others from the general sign and punctuation tables. The views point to string literals, so they
 * stay valid; some hold several words, which TextAnalysis::AddWords splits at single spaces.
 */
#include "vocanto/core/text/SignNames.h"

#include "vocanto/core/text/Windows1252.h"

namespace vocanto {

namespace {

// Indexed by distance from 'a', so the 26 names must stay in alphabetical order: 'k' is entry 10,
// "kaa".
const char *const LetterNames[] = {"aa",  "bee", "cee", "dee", "ee",  "ef",  "gee", "haa", "ie",
                                   "jee", "kaa", "el",  "em",  "en",  "oo",  "pee", "kuu", "er",
                                   "es",  "tee", "uu",  "vee", "wee", "iks", "ij",  "zet"};

} // namespace

std::string_view LetterName(unsigned char letter) {
  unsigned char base = BaseLetter(letter);
  // The range check guards the table index: a base outside a to z gives an empty name.
  return base >= 'a' && base <= 'z' ? LetterNames[base - 'a'] : "";
}

std::string_view SignName(unsigned char sign, PunctuationMode mode) {
  switch (sign) { // said in every mode: they carry the meaning of the sentence
  case '%':
    return "procent";
  case 0x89:
    return "promille";
  case '&':
    return "en";
  case 0x80:
    return "euro";
  case 0xBC:
    return "een kwart";
  case 0xBD:
    return "een half";
  case 0xBE:
    return "driekwart";
  case 0xA7:
    return "paragraaf";
  case 0xA9:
    return "copyright";
  }
  // Modes other than None are not told apart here, so callers pass All to get a name whatever the
  // user's setting.
  if (mode == PunctuationMode::None)
    return "";
  switch (sign) {
  case '@':
    return "apenstaartje";
  case '#':
    return "hekje";
  case '+':
    return "plus";
  case '=':
    return "is";
  case '/':
    return "schuine streep";
  case '\\':
    return "backslash";
  case '*':
    return "sterretje";
  case '<':
    return "kleiner dan";
  case '>':
    return "groter dan";
  case '$':
    return "dollar";
  case 0xA3:
    return "pond";
  case 0xA5:
    return "yen";
  case 0xB0:
    return "graden";
  case '~':
    return "tilde";
  case '^':
    return "dakje";
  case '_':
    return "liggend streepje";
  case '|':
    return "verticale streep";
  case 0xD7:
    return "maal";
  case 0xF7:
    return "gedeeld door";
  case 0xB1:
    return "plus minus";
  case 0xB5:
    return "micro";
  case 0xB2:
    return "kwadraat";
  case 0xB3:
    return "tot de derde";
  default:
    return "";
  }
}

std::string_view PunctuationName(unsigned char mark) {
  switch (mark) {
  case '.':
    return "punt";
  case ',':
    return "komma";
  case ';':
    return "puntkomma";
  case ':':
    return "dubbele punt";
  case '!':
    return "uitroepteken";
  case '?':
    return "vraagteken";
  case '(':
    return "haakje openen";
  case ')':
    return "haakje sluiten";
  case '[':
    return "blokhaak openen";
  case ']':
    return "blokhaak sluiten";
  case '{':
    return "accolade openen";
  case '}':
    return "accolade sluiten";
  case '-':
  case 0x96:
  case 0x97:
    return "streepje";
  // ReadPunctuation also passes this byte for a run of full stops, so "..." and the single
  // ellipsis character sound the same.
  case 0x85:
    return "puntje puntje puntje";
  case 0xA1:
    return "omgekeerd uitroepteken";
  case 0xBF:
    return "omgekeerd vraagteken";
  case '"':
  case '\'':
  case 0x91:
  case 0x92:
  case 0x93:
  case 0x94:
  case 0x84:
  case 0x8B:
  case 0x9B:
  case 0xAB:
  case 0xBB:
    return "aanhalingsteken";
  default:
    return "";
  }
}

// TextAnalysis::IsArithmetic takes an empty result to mean no sign of arithmetic, so a case added
// here can also make that sign heard in mode None.
std::string_view ArithmeticSignName(unsigned char sign) {
  switch (sign) {
  case '+':
  case '=':
  case 0xD7:
  case 0xF7:
  case 0xB1:
    return SignName(sign, PunctuationMode::All); // the same names as anywhere else
  case '*':
    return "maal"; // 1024*1024, where the star is a times sign
  default:
    return "";
  }
}

std::string_view AddressSignName(unsigned char sign) {
  // The slash and the apostrophe must be caught before the fallback, which would call them
  // "schuine streep" and "aanhalingsteken".
  switch (sign) {
  case '/':
    return "slash";
  case '\\':
    return "backslash";
  case '-':
    return "streepje";
  case '\'':
    return "apostrof";
  default:
    break;
  }
  // '@' has no punctuation name and falls through to "apenstaartje"; ':' is found at once. The two
  // tables share no byte, so the order does not change the result.
  std::string_view name = PunctuationName(sign);
  return name.empty() ? SignName(sign, PunctuationMode::All) : name;
}

} // namespace vocanto

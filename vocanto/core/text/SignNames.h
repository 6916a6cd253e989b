// The names of letters, signs and punctuation marks as Dutch says them, in one place: for
// spelling (KLM "kaa el em"), for signs read in a sentence (% "procent", @ "apenstaartje"),
// for marks read aloud ("haakje openen"), and for the signs inside addresses and paths
// ("slash", "dubbele punt").
#pragma once

#include "vocanto/core/Options.h"

#include <string_view>

namespace vocanto {

// Lower-case letter names ("aa", "bee", "cee" ... "ij", "zet"); accented letters by their base
// letter. Empty for a byte that is no letter.
std::string_view LetterName(unsigned char letter);

// The words for a sign (% "procent", @ "apenstaartje", < "kleiner dan") in the given mode;
// empty when the sign is not said in that mode. % ‰ & € § ¼ ½ ¾ are always said.
std::string_view SignName(unsigned char sign, PunctuationMode mode);

// The name of a punctuation mark read aloud ("punt", "haakje openen"); empty for none.
std::string_view PunctuationName(unsigned char mark);

// Signs of arithmetic said between or before numbers in every mode (5 + 3 = 8, ± 20, 3 × 4):
// "plus", "is", "maal", "gedeeld door", "plus minus"; empty for another byte.
std::string_view ArithmeticSignName(unsigned char sign);

// The name of a sign or mark inside an e-mail address, a URL or a path: / "slash",
// \ "backslash", : "dubbele punt", . "punt", @ "apenstaartje", _ "liggend streepje"...; empty
// for a byte that is no sign.
std::string_view AddressSignName(unsigned char sign);

} // namespace vocanto

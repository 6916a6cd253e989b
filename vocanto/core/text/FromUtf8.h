// UTF-8 text brought to the Windows-1252 that the text analysis reads, for hosts that hold
// UTF-8 (the command, a speech server). Letters the code page lacks become their nearest Latin
// letters (ł l, ā a, ő ö, ș s, Cyrillic and Greek transliterated: щ sjtsj), a Greek letter
// standing alone its name (π pi); a combining accent joins the letter before it where the code
// page has the pair; no letter is ever dropped or turned into a break inside a word. Every byte
// of the result knows the character it came from, so a stretch of the result maps back to the
// exact stretch of the UTF-8 text.
#pragma once

#include "vocanto/core/Speech.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vocanto {

struct Windows1252Text {
  std::string text;
  // origin[i]: the byte offset in the UTF-8 text of the character that gave text[i];
  // origin[text.size()] is the UTF-8 text's length.
  std::vector<uint32_t> origin;

  // The stretch of the UTF-8 text (in bytes) that a stretch of `text` was made from: from the
  // first character it touches to the end of the last.
  Stretch ToOriginal(Stretch stretch) const;
};

// True when the text is strict UTF-8 (no overlong form, no surrogate) with at least one
// character beyond ASCII.
bool IsMultiByteUtf8(std::string_view text);

// The conversion. A byte that starts no valid UTF-8 sequence is taken as a Windows-1252 byte
// as it is, so mixed text loses nothing. Characters with no reading (other scripts, emoji,
// arrows) become a space.
Windows1252Text FromUtf8(std::string_view utf8);

// Text that is valid UTF-8 (and not plain ASCII) converted in place, letters the code page lacks
// by their nearest Latin letters; anything else is taken to be Windows-1252 already.
void ToWindows1252(std::string &text);

} // namespace vocanto

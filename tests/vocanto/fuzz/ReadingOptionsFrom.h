// The reading options a fuzz input's first byte picks, so every mode is fuzzed. Both targets
// read the byte alike, so they share their corpus.
#pragma once

#include "vocanto/core/Options.h"

#include <cstdint>

namespace vocanto {

inline ReadingOptions OptionsFrom(uint8_t byte) {
  ReadingOptions options;
  options.reading = static_cast<ReadingMode>(byte % 3);
  options.spellOut = static_cast<SpellOutMode>(byte / 3 % 3);
  options.punctuation = static_cast<PunctuationMode>(byte / 9 % 3);
  return options;
}

} // namespace vocanto

// The per-user data of the engine as the files that keep it: the preferences and the user
// lexicon. Each file is a line of its kind and version, one line per entry, and a last line with
// the number of entries and a checksum of every byte before it, so a file cut short or changed
// by hand is recognised as damaged instead of being read as less data.
#pragma once

#include "vocanto/core/Options.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vocanto {

// The ranges of the preferred and per-channel sound settings as the library's calls give them.
constexpr int32_t MinTempoPercent = 50, MaxTempoPercent = 200;
constexpr int32_t MinVolumePercent = 0, MaxVolumePercent = 100;
constexpr int32_t MinBalancePercent = -100, MaxBalancePercent = 100;
constexpr size_t MaxVoiceNameLength = 100;

struct Preferences {
  std::string voiceName; // empty: the first voice
  int32_t tempo = 100;   // percent of the voice's own rate, MinTempoPercent..MaxTempoPercent
  int32_t volume = 100;  // percent, MinVolumePercent..MaxVolumePercent
  int32_t balance = 0;   // percent, -100 all left .. 100 all right
  ReadingOptions reading;

  bool operator==(const Preferences &other) const;
};

// The name of a voice as a file keeps it: at most MaxVoiceNameLength bytes, none below 0x20.
bool StorableVoiceName(std::string_view name);
// A word of the user lexicon as a file keeps it: 1 to 100 bytes, none below 0x20.
bool StorableWord(std::string_view word);

std::string SerializePreferences(const Preferences &preferences);
// False (preferences untouched) when bytes are not a complete, intact preferences file with every
// setting in its range.
bool ParsePreferences(std::string_view bytes, Preferences &preferences);

// word -> transcription, as UserLexicon::Entries() gives them.
using LexiconEntries = std::map<std::string, std::string>;

std::string SerializeLexicon(const LexiconEntries &entries);
// False (entries untouched) when bytes are not a complete, intact user lexicon file. Whether the
// transcriptions are valid notation is for the lexicon to say when they are added to it.
bool ParseLexicon(std::string_view bytes, LexiconEntries &entries);

// CRC-32 (IEEE 802.3, as zip uses it) of the bytes.
uint32_t Crc32(std::string_view bytes);

} // namespace vocanto

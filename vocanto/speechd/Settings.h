// The settings speech-dispatcher sends (SET) and what they are to the engine: a voice, its
// pitch, a tempo, a volume, a way of reading.
#pragma once

#include "vocanto/core/Options.h"
#include "vocanto/core/synthesis/Voices.h"

#include <string_view>

namespace vocanto::speechd {

enum class CapitalLetters { None, Spell, Icon }; // Spell: "hoofdletter"; Icon: a higher pitch

struct ModuleSettings {
  int rate = 0, pitch = 0, pitchRange = 0, volume = 100; // -100..100
  PunctuationMode punctuation = PunctuationMode::None;
  bool spelling = false;
  CapitalLetters capitals = CapitalLetters::None;
  const VoiceSpec *voice = &Voices().front();

  // One name=value line of SET. False when the value is not one the setting takes; the setting
  // is then left as it was. NULL gives the setting its default; unknown names are ignored.
  bool Apply(std::string_view name, std::string_view value);
};

// Voice types of the protocol to our voices: male1 Daan, male2 Joost, female1 Femke,
// female2 Sanne (and so on round); null for a type we do not know.
const VoiceSpec *VoiceOfType(std::string_view type);
// The type our voice answers to first (male1 ... female2), as LIST VOICES gives it.
std::string_view TypeOfVoice(const VoiceSpec &voice);

// What the engine speaks with, the factors of an SSML segment applied.
VoiceSpec VoiceFor(const ModuleSettings &settings, float pitchFactor);
SoundOptions SoundFor(const ModuleSettings &settings, float rateFactor, float volumeFactor);
Tuning TuningFor(const ModuleSettings &settings);
ReadingOptions ReadingFor(const ModuleSettings &settings, bool characters);

// The protocol's rate to our tempo: -100 half, 0 normal, 100 MaxTempo (about three times as
// much speech per second, see Prosody).
constexpr float MaxTempo = 3.2f;
float TempoOfRate(int rate);

} // namespace vocanto::speechd

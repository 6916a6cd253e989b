/*
 * Turns the text values of SET lines into fields of ModuleSettings, and those fields into what the
 * engine takes for one piece of speech. Apply checks a value before it stores anything, so a
 * refused one leaves the settings untouched. The functions further down only read the settings;
 * those for voice and sound also multiply in the factors of a segment, so markup works relative to
 * what the user chose. Voice types go through one table in both directions.
 */
#include "vocanto/speechd/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vocanto::speechd {

namespace {

// The whole value has to be a number: "50" passes, "50x" and an empty value do not. A number too
// long for strtol comes back as the largest or smallest long and so falls outside the range. `out`
// is written only on success, which Apply relies on as it passes the setting itself.
bool Number(std::string_view value, int &out) {
  const std::string s(value);
  char *end = nullptr;
  const long n = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || n < -100 || n > 100)
    return false;
  out = static_cast<int>(n);
  return true;
}

// The sizes are compared first because std::equal reads as much of `b` as `a` is long.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

struct TypedVoice {
  std::string_view type;
  std::string_view voice;
};
// The first of each voice's types is the one LIST VOICES gives.
constexpr TypedVoice Types[] = {
    {"female1", "Femke"}, {"female2", "Sanne"}, {"male1", "Daan"},         {"male2", "Joost"},
    {"female3", "Femke"}, {"male3", "Daan"},    {"child_female", "Sanne"}, {"child_male", "Daan"},
};

} // namespace

const VoiceSpec *VoiceOfType(std::string_view type) {
  for (const TypedVoice &t : Types)
    if (SameLetters(type, t.type))
      return FindVoice(t.voice);
  return nullptr;
}

// The order of the table decides: Femke stands under female1 and female3 and gives female1. A
// voice that is not in the table gets the first type of its sex.
std::string_view TypeOfVoice(const VoiceSpec &voice) {
  for (const TypedVoice &t : Types)
    if (t.voice == voice.name)
      return t.type;
  return voice.sex == Sex::Female ? "female1" : "male1";
}

bool ModuleSettings::Apply(std::string_view name, std::string_view value) {
  const bool null = value == "NULL";
  if (name == "rate" || name == "pitch" || name == "pitch_range" || name == "volume") {
    int &field = name == "rate"          ? rate
                 : name == "pitch"       ? pitch
                 : name == "pitch_range" ? pitchRange
                                         : volume;
    if (null) {
      // Zero is the middle of the scale for the others, but for volume it would be half loudness
      // (see SoundFor), hence 100.
      field = name == "volume" ? 100 : 0;
      return true;
    }
    return Number(value, field);
  }
  if (name == "punctuation_mode") {
    if (null || value == "none")
      punctuation = PunctuationMode::None;
    else if (value == "some" || value == "most")
      punctuation = PunctuationMode::Some;
    else if (value == "all")
      punctuation = PunctuationMode::All;
    else
      return false;
    return true;
  }
  if (name == "spelling_mode") {
    if (null || value == "off")
      spelling = false;
    else if (value == "on")
      spelling = true;
    else
      return false;
    return true;
  }
  if (name == "cap_let_recogn") {
    if (null || value == "none")
      capitals = CapitalLetters::None;
    else if (value == "spell")
      capitals = CapitalLetters::Spell;
    else if (value == "icon")
      capitals = CapitalLetters::Icon;
    else
      return false;
    return true;
  }
  if (name == "voice") {
    if (null)
      return true;
    const VoiceSpec *typed = VoiceOfType(value);
    if (typed)
      voice = typed;
    return typed != nullptr;
  }
  if (name == "synthesis_voice") {
    // NULL must leave the voice alone here, or it would undo a choice made through `voice`.
    if (null)
      return true;
    for (const VoiceSpec &v : Voices())
      if (SameLetters(value, v.name)) {
        voice = &v;
        return true;
      }
    return false;
  }
  // Others (language: our voices speak Dutch whatever is asked) do not change the sound; a
  // server newer than we know may send more.
  return true;
}

// Exponential on both sides of 0, so equal steps sound like equal changes: -50 gives about 0.71,
// 50 about 1.79. The two halves have different bases and meet at 1.
float TempoOfRate(int rate) {
  const float r = static_cast<float>(std::clamp(rate, -100, 100)) / 100.0f;
  return r < 0 ? std::pow(2.0f, r) : std::pow(MaxTempo, r);
}

VoiceSpec VoiceFor(const ModuleSettings &settings, float pitchFactor) {
  VoiceSpec voice = *settings.voice;
  // Half an octave up or down at the ends of the protocol's scale.
  const float semitones = 6.0f * static_cast<float>(settings.pitch) / 100.0f;
  // Works on a copy, so the shared voice keeps its pitch. A pitch of 50 is 3 semitones, a factor
  // of about 1.19.
  voice.medianPitch *= std::pow(2.0f, semitones / 12.0f) * pitchFactor;
  return voice;
}

SoundOptions SoundFor(const ModuleSettings &settings, float rateFactor, float volumeFactor) {
  SoundOptions sound;
  // The clamp comes after the multiplication, as the two together can leave the range: rate 100
  // with a factor of 1.5 would be 4.8 and becomes 4.
  sound.tempo = std::clamp(TempoOfRate(settings.rate) * rateFactor, 0.25f, 4.0f);
  // Maps -100..100 to 0..1, so a volume of 0 is a level of 0.5.
  const float level = static_cast<float>(std::clamp(settings.volume, -100, 100) + 100) / 200.0f;
  sound.volume = std::clamp(level * volumeFactor, 0.0f, 1.0f);
  return sound;
}

Tuning TuningFor(const ModuleSettings &settings) {
  Tuning tuning;
  // Doubles the range at 100, halves it at -100 and leaves it at 0.
  tuning.pitchRange = std::pow(2.0f, static_cast<float>(settings.pitchRange) / 100.0f);
  return tuning;
}

ReadingOptions ReadingFor(const ModuleSettings &settings, bool characters) {
  ReadingOptions reading;
  reading.punctuation = settings.punctuation;
  if (settings.spelling || characters)
    reading.reading = ReadingMode::Letters;
  return reading;
}

} // namespace vocanto::speechd

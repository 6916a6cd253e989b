/*
 * Follows a setting from the server's name and value to what is heard. Apply stores values in a
 * ModuleSettings, and SoundFor, VoiceFor and ReadingFor turn those into the engine's sound, voice
 * and reading options. Samples and Words then run a channel or the text analysis on the result, so
 * a value that is stored but has no effect is noticed as well. SignalCapitals is tested apart from
 * this, on a segment built by hand.
 */
#include "vocanto/speechd/Settings.h"
#include "vocanto/speechd/Capitals.h"

#include "vocanto/core/Channel.h"
#include "vocanto/core/text/TextAnalysis.h"

#include <gtest/gtest.h>

#include <string>

using namespace vocanto;
using namespace vocanto::speechd;

namespace {

// Measures how long a text takes to speak, as a number of samples: a new channel is read until
// NextBlock returns false and the block sizes are added up. The other factors are all 1, so for
// one text a difference comes from the settings.
size_t Samples(const ModuleSettings &settings, const std::string &text) {
  ChannelSettings channelSettings;
  channelSettings.sound = SoundFor(settings, 1.0f, 1.0f);
  Channel channel(VoiceFor(settings, 1.0f), channelSettings);
  channel.SetText(text.data(), text.size());
  size_t samples = 0;
  Block block;
  while (channel.NextBlock(block))
    samples += block.size;
  return samples;
}

// Joins the spellings of all phrases with single blanks, so the expected strings need not show
// where a phrase ends.
std::string Words(const ReadingOptions &reading, const std::string &text) {
  TextAnalysis analysis(reading);
  analysis.SetText(text.data(), text.size());
  std::string words;
  Phrase phrase;
  while (analysis.NextPhrase(phrase))
    for (const Word &w : phrase.words)
      words += (words.empty() ? "" : " ") + w.spelling;
  return words;
}

} // namespace

TEST(Settings, ValuesAreTakenOrRefusedAndNullIsTheDefault) {
  ModuleSettings s;
  EXPECT_TRUE(s.Apply("rate", "-40"));
  EXPECT_TRUE(s.Apply("pitch", "100"));
  EXPECT_TRUE(s.Apply("volume", "0"));
  EXPECT_TRUE(s.Apply("punctuation_mode", "all"));
  EXPECT_TRUE(s.Apply("spelling_mode", "on"));
  EXPECT_TRUE(s.Apply("cap_let_recogn", "icon"));
  EXPECT_TRUE(s.Apply("language", "nl"));
  EXPECT_TRUE(s.Apply("something_new", "7")); // a newer server's: ignored
  EXPECT_EQ(s.rate, -40);
  EXPECT_EQ(s.pitch, 100);
  EXPECT_EQ(s.volume, 0);
  EXPECT_EQ(s.punctuation, PunctuationMode::All);
  EXPECT_TRUE(s.spelling);
  EXPECT_EQ(s.capitals, CapitalLetters::Icon);

  // Copied after the accepted values, so the rate in it is -40 and not the default: a refused
  // value that reset the rate to 0 would be caught too.
  const ModuleSettings before = s;
  const struct {
    const char *name, *value;
  } refused[] = {{"rate", "101"},
                 {"rate", "fast"},
                 {"rate", ""},
                 {"pitch", "-101"},
                 {"volume", "5x"},
                 {"punctuation_mode", "loud"},
                 {"spelling_mode", "yes"},
                 {"cap_let_recogn", "bell"},
                 {"voice", "robot1"},
                 {"synthesis_voice", "Anna"}};
  for (const auto &r : refused)
    EXPECT_FALSE(s.Apply(r.name, r.value)) << r.name << "=" << r.value;
  EXPECT_EQ(s.rate, before.rate);
  EXPECT_EQ(s.voice, before.voice);

  // The three were moved off their defaults above (to -40, 0 and All), so the checks below see a
  // real change back.
  EXPECT_TRUE(s.Apply("rate", "NULL"));
  EXPECT_TRUE(s.Apply("volume", "NULL"));
  EXPECT_TRUE(s.Apply("punctuation_mode", "NULL"));
  EXPECT_EQ(s.rate, 0);
  EXPECT_EQ(s.volume, 100);
  EXPECT_EQ(s.punctuation, PunctuationMode::None);
}

TEST(Settings, VoicesByNameAndByType) {
  const struct {
    const char *setting, *value, *voice;
  } cases[] = {{"voice", "female1", "Femke"},
               {"voice", "FEMALE2", "Sanne"},
               {"voice", "male1", "Daan"},
               {"voice", "male2", "Joost"},
               {"voice", "male3", "Daan"},
               {"voice", "child_female", "Sanne"},
               {"synthesis_voice", "Joost", "Joost"},
               {"synthesis_voice", "sanne", "Sanne"}};
  for (const auto &c : cases) {
    ModuleSettings s;
    ASSERT_TRUE(s.Apply(c.setting, c.value)) << c.value;
    EXPECT_STREQ(s.voice->name, c.voice) << c.value;
  }
  // Whichever came last wins.
  ModuleSettings s;
  s.Apply("synthesis_voice", "Sanne");
  s.Apply("voice", "male2");
  EXPECT_STREQ(s.voice->name, "Joost");
  // A voice's type must lead back to that same voice. The std::string makes this a comparison of
  // characters, not of pointers.
  for (const VoiceSpec &voice : Voices())
    EXPECT_EQ(VoiceOfType(TypeOfVoice(voice))->name, std::string(voice.name));
}

TEST(Settings, RatePitchAndVolumeMapToTheEngine) {
  ModuleSettings s;
  EXPECT_FLOAT_EQ(SoundFor(s, 1, 1).tempo, 1.0f);
  EXPECT_FLOAT_EQ(SoundFor(s, 1, 1).volume, 1.0f);
  // Volume runs from -100 to 100, so 0 is its middle and gives half the full level, not silence.
  s.rate = -100;
  s.volume = 0;
  EXPECT_FLOAT_EQ(SoundFor(s, 1, 1).tempo, 0.5f);
  EXPECT_FLOAT_EQ(SoundFor(s, 1, 1).volume, 0.5f);
  s.rate = 100;
  s.volume = -100;
  EXPECT_FLOAT_EQ(SoundFor(s, 1, 1).tempo, MaxTempo);
  EXPECT_FLOAT_EQ(SoundFor(s, 1, 1).volume, 0.0f);
  EXPECT_LT(TempoOfRate(40), TempoOfRate(60)); // steadily faster

  s.pitch = 100;
  // No voice was set on s, so this relies on the default being the first of Voices(). The factor
  // 1.414 is about the square root of 2, half an octave up or down.
  const float median = Voices().front().medianPitch;
  EXPECT_NEAR(VoiceFor(s, 1).medianPitch, median * 1.414f, 0.5f);
  s.pitch = -100;
  EXPECT_NEAR(VoiceFor(s, 1).medianPitch, median / 1.414f, 0.5f);
}

TEST(Settings, RateHundredSpeaksAtLeastTwoAndAHalfTimesAsFastAsRateZero) {
  // Texts the tempo was not tuned on.
  const char *texts[] = {
      "De gemeente heeft besloten om de brug over de rivier volgend jaar te vernieuwen.",
      "Wil je morgen, als het niet regent, met ons mee naar het strand? Dan nemen we brood mee.",
  };
  for (const VoiceSpec &voice : Voices())
    for (const char *text : texts) {
      ModuleSettings s;
      s.voice = &voice;
      const size_t normal = Samples(s, text);
      s.rate = 100;
      const size_t fast = Samples(s, text);
      // Fewer samples mean faster speech: a text of 50000 samples at rate 0 may take at most 20000
      // at rate 100.
      EXPECT_GE(static_cast<double>(normal) / static_cast<double>(fast), 2.5)
          << voice.name << ": " << text;
    }
}

TEST(Settings, PunctuationAndSpellingModesReachTheTextAnalysis) {
  // The rows differ in which signs become words: "some" speaks the @ but not the full stop, while
  // "all" speaks the comma and full stop too. The last row spells out a word with punctuation off.
  const struct {
    const char *mode;
    bool spelling;
    const char *text, *words;
  } cases[] = {
      {"none", false, "Ja, {nee}.", "ja nee"},
      {"some", false, "Mail a@b.", "mail aa apenstaartje bee"},
      {"all", false, "Ja, {nee} [x].",
       "ja komma accolade openen nee accolade sluiten blokhaak openen iks blokhaak sluiten punt"},
      {"none", true, "Kat", "kaa aa tee"},
  };
  for (const auto &c : cases) {
    ModuleSettings s;
    ASSERT_TRUE(s.Apply("punctuation_mode", c.mode));
    s.spelling = c.spelling;
    EXPECT_EQ(Words(ReadingFor(s, false), c.text), c.words) << c.mode << ": " << c.text;
  }
}

TEST(Capitals, RunsOfCapitalsAreHeardAsTheModeAsks) {
  Segment word;
  word.text = "aBCd";
  word.characters = true;
  word.pauseMs = 100;
  // Offsets count from the start of the whole word: 2 lies between B and C, 4 is the end of the
  // text.
  word.marks = {{0, "begin"}, {2, "midden"}, {4, "eind"}};

  const auto same = SignalCapitals(word, CapitalLetters::None);
  ASSERT_EQ(same.size(), 1u);
  EXPECT_EQ(same[0].text, "aBCd");

  const auto icon = SignalCapitals(word, CapitalLetters::Icon);
  ASSERT_EQ(icon.size(), 3u);
  EXPECT_EQ(icon[0].text, "a");
  EXPECT_EQ(icon[1].text, "BC");
  EXPECT_EQ(icon[2].text, "d");
  EXPECT_FLOAT_EQ(icon[0].pitch, 1.0f);
  EXPECT_FLOAT_EQ(icon[1].pitch, CapitalPitch);
  EXPECT_EQ(icon[0].pauseMs, 100u);
  // The pause comes before a segment, so just the first piece keeps it; repeated, it would break
  // the word up with silences.
  EXPECT_EQ(icon[1].pauseMs, 0u);
  ASSERT_EQ(icon[1].marks.size(), 1u);
  EXPECT_EQ(icon[1].marks[0].name, "midden");
  // "BC" starts at 1 in the word, so the offset 2 becomes 2 - 1 = 1.
  EXPECT_EQ(icon[1].marks[0].offset, 1u);
  ASSERT_EQ(icon[2].marks.size(), 1u);
  EXPECT_EQ(icon[2].marks[0].name, "eind");
  // "d" starts at 3, so 4 - 3 = 1, just past its one letter: a mark at the very end stays with the
  // last piece.
  EXPECT_EQ(icon[2].marks[0].offset, 1u);

  const auto spell = SignalCapitals(word, CapitalLetters::Spell);
  ASSERT_EQ(spell.size(), 4u);
  // The announcement is a segment of its own before the run, read as a word although the source is
  // spelled by character, and the capitals keep their normal pitch.
  EXPECT_EQ(spell[1].text, "hoofdletter");
  EXPECT_FALSE(spell[1].characters);
  EXPECT_EQ(spell[2].text, "BC");
  EXPECT_FLOAT_EQ(spell[2].pitch, 1.0f);
}

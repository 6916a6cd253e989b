#include "vocanto/core/prosody/Prosody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vocanto;

namespace {

// A word from notation: ' starts a stressed syllable, . any other; symbols as in Phonemes.h.
// Kept apart from the pronouncer's parser so these tests see the prosody alone.
Word MakeWord(std::string notation, bool accentable = true) {
  Word word;
  word.accentable = accentable;
  Stress stress = Stress::None;
  bool syllableStart = true;
  for (size_t i = 0; i < notation.size();) {
    const char c = notation[i];
    if (c == '\'' || c == '.') {
      stress = c == '\'' ? Stress::Primary : Stress::None;
      syllableStart = true;
      ++i;
      continue;
    }
    const auto match = MatchSymbol(std::string_view(notation).substr(i));
    EXPECT_TRUE(match) << notation;
    if (!match)
      break;
    word.phones.push_back({match->first, stress, syllableStart});
    syllableStart = false;
    i += match->second;
  }
  return word;
}

Phrase MakePhrase(std::vector<Word> words, Boundary boundary = Boundary::Sentence,
                  bool question = false) {
  Phrase phrase;
  phrase.words = std::move(words);
  phrase.boundary = boundary;
  phrase.question = question;
  phrase.sentenceEnd = boundary >= Boundary::Sentence;
  uint32_t position = 0;
  for (Word &word : phrase.words) {
    word.stretch = {position, 4};
    position += 5;
  }
  return phrase;
}

std::vector<TimedPhone> Apply(const Phrase &phrase, SoundOptions sound = {}, Tuning tuning = {},
                              const VoiceSpec &voice = Voices().front()) {
  std::vector<TimedPhone> out;
  Prosody(voice, sound, tuning).Apply(phrase, out);
  return out;
}

// Index of the n-th phone (0-based) with that phoneme.
size_t Find(const std::vector<TimedPhone> &phones, Phoneme phoneme, int n = 0) {
  for (size_t i = 0; i < phones.size(); ++i)
    if (phones[i].phoneme == phoneme && n-- == 0)
      return i;
  ADD_FAILURE() << "phoneme not found";
  return 0;
}

// From start to end of the phone, in semitones.
float Movement(const TimedPhone &phone) {
  return 12.0f * std::log2(phone.pitchEnd / phone.pitchStart);
}

uint32_t Total(const std::vector<TimedPhone> &phones) {
  uint32_t total = 0;
  for (const TimedPhone &p : phones)
    total += p.duration;
  return total;
}

} // namespace

TEST(Prosody, DurationRules) {
  // Each case: the phone in the first phrase lasts longer than the one in the second.
  struct Case {
    const char *rule;
    Phrase longer;
    Phoneme inLonger;
    Phrase shorter;
    Phoneme inShorter;
  } cases[] = {
      {"stressed longer than unstressed",
       MakePhrase({MakeWord("'ta:.ta:"), MakeWord("'dO")}, Boundary::None), Phoneme::Aa,
       MakePhrase({MakeWord("ta:.'ta:"), MakeWord("'dO")}, Boundary::None), Phoneme::Aa},
      {"lengthened before a pause", MakePhrase({MakeWord("'dO"), MakeWord("'ma:n")}), Phoneme::Aa,
       MakePhrase({MakeWord("'ma:n"), MakeWord("'dO")}), Phoneme::Aa},
      {"shorter with syllables after it in its word",
       MakePhrase({MakeWord("'ma:n"), MakeWord("'dO")}, Boundary::None), Phoneme::Aa,
       MakePhrase({MakeWord("'ma:.n@.n@"), MakeWord("'dO")}, Boundary::None), Phoneme::Aa},
      {"schwa shorter than an unstressed full vowel",
       MakePhrase({MakeWord("'ma:.ti"), MakeWord("'dO")}, Boundary::None), Phoneme::Ii,
       MakePhrase({MakeWord("'ma:.t@"), MakeWord("'dO")}, Boundary::None), Phoneme::Schwa},
  };
  for (const Case &c : cases) {
    const auto longer = Apply(c.longer), shorter = Apply(c.shorter);
    EXPECT_GT(longer[Find(longer, c.inLonger)].duration,
              shorter[Find(shorter, c.inShorter)].duration * 1.1)
        << c.rule;
  }
}

TEST(Prosody, ConsonantsShortenInClusters) {
  const auto single = Apply(MakePhrase({MakeWord("'sa:")}, Boundary::None));
  const auto cluster = Apply(MakePhrase({MakeWord("'sta:")}, Boundary::None));
  EXPECT_LT(cluster[Find(cluster, Phoneme::S)].duration, single[Find(single, Phoneme::S)].duration);
}

TEST(Prosody, TempoScalesEveryDurationAndVoicesKeepTheirOwn) {
  const Phrase phrase = MakePhrase({MakeWord("'vra:x"), MakeWord("'ma:.k@n")});
  const uint32_t normal = Total(Apply(phrase));
  SoundOptions fast;
  fast.tempo = 2.0f;
  EXPECT_NEAR(Total(Apply(phrase, fast)), normal / 2.0, normal * 0.01);

  VoiceSpec slowVoice = Voices().front();
  slowVoice.tempo = 0.5f;
  EXPECT_NEAR(Total(Apply(phrase, {}, {}, slowVoice)), normal * 2.0, normal * 0.01);
}

TEST(Prosody, BeyondTwiceTheRatePausesAndUnstressedVowelsShrinkMost) {
  const Phrase phrase = MakePhrase({MakeWord("'vra:.x@n"), MakeWord("'ma:.k@n")});
  SoundOptions twice, thrice;
  twice.tempo = 2.0f;
  thrice.tempo = 3.0f;
  const auto at2 = Apply(phrase, twice), at3 = Apply(phrase, thrice);
  ASSERT_EQ(at2.size(), at3.size());
  const auto shrink = [&](size_t i) {
    return static_cast<float>(at2[i].duration) / static_cast<float>(at3[i].duration);
  };
  const float pause = shrink(at2.size() - 1), schwa = shrink(Find(at2, Phoneme::Schwa)),
              stressed = shrink(Find(at2, Phoneme::Aa));
  EXPECT_GT(pause, schwa);
  EXPECT_GT(schwa, stressed);
  EXPECT_GT(stressed, 1.2f); // still faster, only less so
  EXPECT_GE(static_cast<float>(Total(at2)) / static_cast<float>(Total(at3)), 1.5f);
}

TEST(Prosody, EachBoundaryEndsInItsPause) {
  const struct {
    Boundary boundary;
    float ms;
  } cases[] = {{Boundary::None, 0},       {Boundary::Word, 120},      {Boundary::Comma, 200},
               {Boundary::Clause, 300},   {Boundary::LineBreak, 350}, {Boundary::Sentence, 500},
               {Boundary::Paragraph, 700}};
  for (const auto &c : cases) {
    const auto phones = Apply(MakePhrase({MakeWord("'ja:")}, c.boundary));
    const bool paused = phones.back().phoneme == Phoneme::Pause;
    EXPECT_EQ(paused, c.ms > 0) << static_cast<int>(c.boundary);
    if (paused) {
      EXPECT_NEAR(phones.back().duration, c.ms * SampleRate / 1000, 1);
      EXPECT_EQ(phones.back().pitchStart, 0);
    }
  }
  EXPECT_TRUE(Apply(MakePhrase({}, Boundary::Paragraph)).empty()) << "nothing said, no pause";
}

TEST(Prosody, QuestionRisesAndStatementFallsOnTheLastStressedSyllable) {
  const struct {
    const char *sentence;
    std::vector<Word> words;
    Phoneme lastStressed; // its vowel, the last of that phoneme in the phrase: a question rises
    Phoneme lastAccent;   // the vowel of the last content word: a statement falls
  } cases[] = {
      {"Je komt morgen",
       {MakeWord("j@", false), MakeWord("'kOmt"), MakeWord("'mOr.G@")},
       Phoneme::O,
       Phoneme::O},
      // The last stressed word is no content word: the question still rises from there.
      {"Hoe gaat het met je",
       {MakeWord("'hu", false), MakeWord("'Ga:t"), MakeWord("@t", false), MakeWord("'mEt", false),
        MakeWord("j@", false)},
       Phoneme::E,
       Phoneme::Aa},
  };
  for (const auto &c : cases) {
    Phrase statement = MakePhrase({}), question = MakePhrase({}, Boundary::Sentence, true);
    statement.words = question.words = c.words;
    const auto falling = Apply(statement), rising = Apply(question);
    auto last = [](const std::vector<TimedPhone> &phones, Phoneme phoneme) {
      size_t found = 0;
      for (size_t i = 0; i < phones.size(); ++i)
        if (phones[i].phoneme == phoneme)
          found = i;
      return found;
    };
    const size_t rise = last(rising, c.lastStressed), fall = last(falling, c.lastAccent);
    EXPECT_GE(Movement(rising[rise]), 3.0f) << c.sentence;
    EXPECT_GT(rising.end()[-2].pitchEnd, rising[rise].pitchEnd) << c.sentence << ": keeps rising";
    EXPECT_LE(Movement(falling[fall]), -1.5f) << c.sentence;
    EXPECT_LT(falling.end()[-2].pitchEnd, falling[fall].pitchEnd)
        << c.sentence << ": keeps falling";
  }
}

TEST(Prosody, AQuestionOpeningWithAQuestionWordFallsAsAStatementDoes) {
  Phrase statement =
      MakePhrase({MakeWord("'wa:r", false), MakeWord("'wo:n"), MakeWord("j@", false)});
  Phrase question = statement;
  question.question = question.questionWord = true;
  const auto falling = Apply(statement), asked = Apply(question);
  ASSERT_EQ(falling.size(), asked.size());
  for (size_t i = 0; i < falling.size(); ++i) {
    EXPECT_EQ(falling[i].pitchStart, asked[i].pitchStart) << i;
    EXPECT_EQ(falling[i].pitchEnd, asked[i].pitchEnd) << i;
  }
  EXPECT_LE(Movement(asked[Find(asked, Phoneme::Oo)]), -1.5f) << "falls on woon";
}

TEST(Prosody, HatPatternRisesOnTheFirstAccentOnly) {
  const auto phones =
      Apply(MakePhrase({MakeWord("'ma:n"), MakeWord("'lo:pt"), MakeWord("'tys"), MakeWord("'bOs")},
                       Boundary::Comma));
  EXPECT_GE(Movement(phones[Find(phones, Phoneme::Aa)]), 2.0f) << "first accent rises";
  for (Phoneme between : {Phoneme::Oo, Phoneme::Yy}) {
    EXPECT_LT(Movement(phones[Find(phones, between)]), 0.0f) << "only the declination between";
    EXPECT_GT(Movement(phones[Find(phones, between)]), -1.0f) << "only the declination between";
  }
}

TEST(Prosody, ALongPhraseHasAHatForEachStretch) {
  // Ten content words of two syllables, some four seconds: more than one rise and fall.
  std::vector<Word> words(10, MakeWord("'ma:.n@n"));
  const auto phones = Apply(MakePhrase(words, Boundary::Sentence));
  int rises = 0, falls = 0;
  for (const TimedPhone &p : phones)
    if (p.phoneme == Phoneme::Aa) {
      rises += Movement(p) >= 2.0f;
      falls += Movement(p) <= -2.0f;
    }
  EXPECT_GE(rises, 2);
  EXPECT_GE(falls, 2);
  EXPECT_LE(rises + falls, 6) << "still hats, not an accent on every word";
}

TEST(Prosody, PhrasesThatEndNoSentenceStayUpWordByWordReadingFalls) {
  const Word word = MakeWord("'ka:s");
  const auto comma = Apply(MakePhrase({word}, Boundary::Comma));
  const auto single = Apply(MakePhrase({word}, Boundary::Word));
  const size_t vowel = Find(comma, Phoneme::Aa);
  EXPECT_GT(comma[vowel].pitchEnd, comma[0].pitchStart) << "more is to come";
  EXPECT_LT(Movement(single[vowel]), -1.5f) << "a word said on its own";
}

TEST(Prosody, DeclinationFallsAboutThreeSemitonesASecond) {
  // Function words only: no accent, only the declining baseline, here before a comma.
  const auto phones = Apply(MakePhrase(
      {MakeWord("'di", false), MakeWord("'mEt", false), MakeWord("'dAt", false)}, Boundary::Comma));
  const double seconds = (Total(phones) - phones.back().duration) / double(SampleRate);
  const float fall = 12.0f * std::log2(phones.front().pitchStart / phones.end()[-2].pitchEnd);
  EXPECT_NEAR(fall / seconds, 3.0, 0.5);
}

TEST(Prosody, VoiceAndTuningSetThePitch) {
  const Phrase phrase = MakePhrase({MakeWord("'ma:n"), MakeWord("'lo:pt")}, Boundary::Sentence);
  Tuning flat;
  flat.pitchRange = 0;
  for (const VoiceSpec &voice : Voices())
    for (const TimedPhone &p : Apply(phrase, {}, flat, voice))
      if (p.phoneme != Phoneme::Pause)
        EXPECT_NEAR(p.pitchStart, voice.medianPitch, 0.01) << voice.name;

  Tuning strong, weak;
  strong.accentStrength = 2.0f;
  weak.accentStrength = 0.5f;
  const auto a = Apply(phrase, {}, strong), b = Apply(phrase, {}, weak);
  const size_t rise = Find(a, Phoneme::Aa);
  EXPECT_NEAR(Movement(a[rise]) - Movement(b[rise]), 1.5f * Voices().front().pitchRange, 0.1f)
      << "the accent's size in semitones, over the same declination";

  Tuning extreme;
  extreme.pitchRange = extreme.accentStrength = 4.0f;
  for (bool question : {false, true})
    for (const TimedPhone &p :
         Apply(MakePhrase(phrase.words, Boundary::Sentence, question), {}, extreme))
      if (p.phoneme != Phoneme::Pause)
        for (float hz : {p.pitchStart, p.pitchEnd}) {
          EXPECT_GE(hz, Voices().front().medianPitch / 2 - 0.1f) << "an octave down at most";
          EXPECT_LE(hz, Voices().front().medianPitch * 3 + 0.1f) << "1.5 octaves up at most";
        }
}

TEST(Prosody, EachTokenReportsItsStretchOnItsFirstPhone) {
  // "twaalf", then a token said as two words of which the first is silent, then "21" said as
  // "een en twintig": three stretches, each on the first phone said for its token.
  Phrase phrase = MakePhrase({MakeWord("'twa:lf"), MakeWord(""), MakeWord("'Ein"), MakeWord("'e:n"),
                              MakeWord("En"), MakeWord("'twIn.t@x")});
  phrase.words[2].firstOfToken = false;
  phrase.words[2].stretch = phrase.words[1].stretch;
  for (size_t w : {4, 5}) {
    phrase.words[w].firstOfToken = false;
    phrase.words[w].stretch = phrase.words[3].stretch;
  }
  const auto phones = Apply(phrase);
  std::vector<std::pair<Phoneme, Stretch>> reported;
  for (const TimedPhone &p : phones)
    if (p.wordStart)
      reported.push_back({p.phoneme, p.stretch});
  const std::vector<std::pair<Phoneme, Stretch>> expected = {
      {Phoneme::T, phrase.words[0].stretch},
      {Phoneme::Ei, phrase.words[1].stretch},
      {Phoneme::Ee, phrase.words[3].stretch}};
  EXPECT_EQ(reported, expected);
}

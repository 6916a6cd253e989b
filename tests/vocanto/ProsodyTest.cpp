#include "vocanto/core/prosody/Prosody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vocanto;

namespace {

// A word from notation: ' starts a stressed syllable, . any other; symbols as in Phonemes.h.
// Kept apart from the pronouncer's parser so these tests see the prosody alone. The notation is
// its spelling too: the same notation is the same word.
Word MakeWord(std::string notation, bool accentable = true) {
  Word word;
  word.accentable = accentable;
  word.spelling = notation;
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
  // Each case: the phone in the first phrase lasts longer than the one in the second, by at
  // least `ratio`.
  struct Case {
    const char *rule;
    Phrase longer;
    Phoneme inLonger;
    Phrase shorter;
    Phoneme inShorter;
    double ratio = 1.1;
  } cases[] = {
      {"stressed longer than unstressed",
       MakePhrase({MakeWord("'ta:.ta:"), MakeWord("'dO")}, Boundary::None), Phoneme::Aa,
       MakePhrase({MakeWord("ta:.'ta:"), MakeWord("'dO")}, Boundary::None), Phoneme::Aa},
      {"lengthened before a pause", MakePhrase({MakeWord("'dO"), MakeWord("'ma:n")}), Phoneme::Aa,
       MakePhrase({MakeWord("'ma:n"), MakeWord("'dO")}), Phoneme::Aa, 1.3},
      {"the last stressed vowel lengthened before a pause, though a syllable follows",
       MakePhrase({MakeWord("'dO"), MakeWord("'ma:.n@")}), Phoneme::Aa,
       MakePhrase({MakeWord("'ma:.n@"), MakeWord("'dO")}), Phoneme::Aa, 1.25},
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
              shorter[Find(shorter, c.inShorter)].duration * c.ratio)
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
  } cases[] = {{Boundary::None, 0},        {Boundary::Word, 120},      {Boundary::Comma, 300},
               {Boundary::Clause, 350},    {Boundary::LineBreak, 400}, {Boundary::Sentence, 700},
               {Boundary::Paragraph, 1200}};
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

TEST(Prosody, EachNewContentWordRisesByAStandardExcursionAGivenWordDoesNot) {
  // "man loopt man bos": the second "man" is said again; "bos" is the nucleus and falls.
  const Phrase phrase =
      MakePhrase({MakeWord("'ma:n"), MakeWord("'lo:pt"), MakeWord("'ma:n"), MakeWord("'bOs")});
  Tuning noAccents;
  noAccents.accentStrength = 0;
  for (const VoiceSpec &voice : Voices()) {
    const auto phones = Apply(phrase, {}, {}, voice);
    const auto baseline = Apply(phrase, {}, noAccents, voice); // the same timing
    // The accents' peaks, at the end of their vowels, above the baseline.
    for (size_t vowel : {Find(phones, Phoneme::Aa), Find(phones, Phoneme::Oo)}) {
      const float peak = 12.0f * std::log2(phones[vowel].pitchEnd / baseline[vowel].pitchEnd);
      EXPECT_GE(peak, 5.0f) << voice.name << " " << vowel;
      EXPECT_LE(peak, 7.5f) << voice.name << " " << vowel;
    }
    // The given word rises nowhere: the fall of the accent before it runs out over it.
    for (size_t i = Find(phones, Phoneme::M, 1); phones[i].phoneme != Phoneme::B; ++i)
      EXPECT_LE(phones[i].pitchEnd, phones[i].pitchStart) << voice.name << ": the given word";
    const float fall = Movement(phones[Find(phones, Phoneme::O)]);
    EXPECT_LE(fall, -5.0f) << voice.name << ": the nucleus falls";
    EXPECT_GE(fall, -7.5f) << voice.name;
  }
}

TEST(Prosody, EachKindOfPhraseEndsWithItsBoundaryTone) {
  // Against the baseline where the phrase starts (its first word is unaccented or rises from
  // there): statements and questions with a question word end below it, yes/no questions well
  // above it, and a phrase before a comma rises into the comma.
  const std::vector<Word> komt = {MakeWord("j@", false), MakeWord("'kOmt"), MakeWord("'mOr.G@")};
  const std::vector<Word> waar = {MakeWord("'wa:r"), MakeWord("'wo:n"), MakeWord("j@", false)};
  const struct {
    const char *phrase;
    std::vector<Word> words;
    Boundary boundary;
    bool question, questionWord;
    float atLeast, atMost; // the end against the start, semitones
  } cases[] = {
      {"Je komt morgen.", komt, Boundary::Sentence, false, false, -99, -1.5f},
      {"Je komt morgen?", komt, Boundary::Sentence, true, false, 4, 99},
      {"Waar woon je?", waar, Boundary::Sentence, true, true, -99, -1.5f},
      {"Je komt morgen, ...", komt, Boundary::Comma, false, false, -99, 99},
  };
  for (const auto &c : cases) {
    Phrase phrase = MakePhrase(c.words, c.boundary, c.question);
    phrase.questionWord = c.questionWord;
    const auto phones = Apply(phrase);
    const TimedPhone &last = phones.end()[-2]; // before the pause
    const float end = 12.0f * std::log2(last.pitchEnd / phones.front().pitchStart);
    EXPECT_GE(end, c.atLeast) << c.phrase;
    EXPECT_LE(end, c.atMost) << c.phrase;
    if (c.boundary == Boundary::Comma) {
      float lowest = last.pitchEnd;
      for (size_t i = Find(phones, Phoneme::M, 1); i + 1 < phones.size(); ++i)
        lowest = std::min({lowest, phones[i].pitchStart, phones[i].pitchEnd});
      EXPECT_GE(12.0f * std::log2(last.pitchEnd / lowest), 1.0f) << c.phrase << ": rises";
    }
  }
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
  // Function words only, in a phrase cut for length: no accent, no boundary movement, only the
  // declining baseline.
  const auto phones = Apply(MakePhrase(
      {MakeWord("'di", false), MakeWord("'mEt", false), MakeWord("'dAt", false)}, Boundary::None));
  const double seconds = Total(phones) / double(SampleRate);
  const float fall = 12.0f * std::log2(phones.front().pitchStart / phones.back().pitchEnd);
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

  // The accent's size grows in step with its weight, over the same declination.
  auto fallWith = [&](float strength) {
    Tuning tuning;
    tuning.accentStrength = strength;
    const auto phones = Apply(phrase, {}, tuning);
    return Movement(phones[Find(phones, Phoneme::Oo)]);
  };
  EXPECT_NEAR(fallWith(1.5f) - fallWith(1.0f), fallWith(1.0f) - fallWith(0.5f), 0.1f);
  EXPECT_LT(fallWith(1.0f) - fallWith(0.0f), -5.0f) << "a standard accent";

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

#include "vocanto/core/prosody/Prosody.h"

#include "vocanto/core/synthesis/PhoneTargets.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vocanto {

namespace {

// Duration rules: factors on the part of a phone's length above its minimum (Klatt 1979), of
// roughly the sizes of the Dutch effects Nooteboom (1972) reports.
constexpr float UnstressedVowel = 0.6f;
constexpr float UnstressedSchwa = 0.45f;
constexpr float SecondaryStressVowel = 0.85f;
constexpr float AccentedVowel = 1.15f;
constexpr float PerFollowingSyllable = 0.1f; // a vowel is shorter the more syllables follow
constexpr float LongWordFloor = 0.7f;        // it in its word (Nooteboom), down to this
constexpr float OneNeighbourCluster = 0.8f;
constexpr float TwoNeighbourCluster = 0.7f;
constexpr float UnstressedConsonant = 0.85f;
// The phones' inherent durations are those of words said with care; connected prose runs at
// about five syllables a second (Verhoeven, De Pauw & Kloots 2004): every phone takes this share.
constexpr float ConnectedSpeech = 0.90f;

// Phrase-final lengthening (Cambier-Langeveld 2000), factors on the whole duration: the rhyme
// of the phrase's last syllable, and the last stressed vowel when it lies before that syllable.
constexpr float PhraseFinalVowel = 1.35f;
constexpr float PhraseFinalCoda = 1.3f;
constexpr float PhraseFinalStressedVowel = 1.3f;

// Intonation, in semitones ('t Hart, Collier & Cohen 1990), before the tuning's scaling.
constexpr float DeclinationPerSecond = 3.0f;
constexpr float MaxDeclination = 4.0f; // a long phrase declines more slowly
constexpr float BaselineBelowMedian = 1.5f;
// The standard excursion of an accent; a voice's own range moves it by 15 % of the range's
// distance from the typical one, so that the voices differ but all keep near the standard.
constexpr float StandardAccent = 6.8f;
constexpr float TypicalVoiceRange = 3.75f, VoiceRangeWeight = 0.15f;
constexpr float FinalFall = 2.5f;        // below the baseline at the end of a statement
constexpr float MinQuestionRise = 7.0f;  // over the last stressed syllable of a question
constexpr float QuestionTail = 3.0f;     // further up to the end of the question
constexpr float ContinuationRise = 3.0f; // above the baseline at the end of a phrase that goes on
constexpr float ExclamationAccent = 1.25f;
// An accent before the nucleus peaks halfway through its vowel and falls back to the baseline
// within FallMs after it; when the next accent rises sooner than DipMs after the vowel, the
// pitch only dips to ShallowDip of the accent between them.
constexpr float PeakInVowel = 0.5f;
constexpr float FallMs = 200, DipMs = 150;
constexpr float ShallowDip = 0.15f;
// A nucleus followed by this much voiced sound in its phrase falls and rises again before a
// comma (H*L H%); one nearer the end stays up and rises on (H* H%).
constexpr float ContinuationTailMs = 150;
// However strong the tuning: accents of an octave at most, and the voice within an octave below
// and an octave and a half above its median.
constexpr float MaxAccent = 12.0f;
constexpr float LowestSemitones = -12.0f, HighestSemitones = 18.0f;

// A phone of the phrase with its place in its word and syllable.
struct Slot {
  Phone phone;
  size_t word = 0;
  int syllable = 0;  // in its word
  int syllables = 1; // of its word
  bool nucleus = false;
  bool afterNucleus = false; // in its syllable's coda
  bool accented = false;     // the stressed vowel of an accented word
  bool finalStress = false;  // the last stressed vowel of the phrase (longer before a pause)
  float ms = 0;              // duration
  float start = 0;           // from the phrase's start, ms
};

std::vector<Slot> Slots(const Phrase &phrase) {
  std::vector<Slot> slots;
  for (size_t w = 0; w < phrase.words.size(); ++w) {
    const std::vector<Phone> &phones = phrase.words[w].phones;
    int syllables = 0;
    for (size_t i = 0; i < phones.size(); ++i)
      syllables += i == 0 || phones[i].syllableStart;
    int syllable = -1;
    bool nucleusSeen = false;
    for (size_t i = 0; i < phones.size(); ++i) {
      if (i == 0 || phones[i].syllableStart) {
        ++syllable;
        nucleusSeen = false;
      }
      if (phones[i].phoneme == Phoneme::Pause)
        continue;
      Slot s;
      s.phone = phones[i];
      s.word = w;
      s.syllable = syllable;
      s.syllables = std::max(syllables, 1);
      s.nucleus = IsVowel(s.phone.phoneme) && !nucleusSeen;
      s.afterNucleus = nucleusSeen;
      nucleusSeen = nucleusSeen || s.nucleus;
      slots.push_back(s);
    }
  }
  return slots;
}

// The slot of the word's stressed vowel: primary stress first, then secondary, then any vowel.
std::optional<size_t> StressedNucleus(const std::vector<Slot> &slots, size_t word) {
  std::optional<size_t> secondary, any;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].word != word || !slots[i].nucleus)
      continue;
    if (slots[i].phone.stress == Stress::Primary)
      return i;
    if (slots[i].phone.stress == Stress::Secondary && !secondary)
      secondary = i;
    if (!any)
      any = i;
  }
  return secondary ? secondary : any;
}

// What a duration is divided by at this tempo. Up to twice the normal rate every duration
// shrinks alike; beyond it, as in fast natural speech, pauses shrink most, then unstressed
// vowels, and stressed vowels and consonants least, so that the words stay intelligible.
enum class Compressible { Least, Unstressed, Pause };
float FastTempoDivisor(float tempo, Compressible what) {
  constexpr float EvenUpTo = 2.0f;
  if (tempo <= EvenUpTo)
    return tempo;
  const float beyond = tempo / EvenUpTo;
  switch (what) {
  case Compressible::Least:
    return EvenUpTo * std::pow(beyond, 0.85f);
  case Compressible::Unstressed:
    return EvenUpTo * std::pow(beyond, 1.3f);
  case Compressible::Pause:
    return EvenUpTo * beyond * beyond;
  }
  return tempo;
}

void Time(std::vector<Slot> &slots, Boundary boundary, float tempo) {
  // The last syllable of the phrase, and its last stressed vowel, lengthen before a pause.
  const bool finalLengthening = boundary != Boundary::None;
  const size_t lastWord = slots.back().word;
  const int lastSyllable = slots.back().syllable;
  float start = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot &s = slots[i];
    const Phoneme ph = s.phone.phoneme;
    const bool phraseFinal = finalLengthening && s.word == lastWord && s.syllable == lastSyllable;
    float factor = 1;
    if (IsVowel(ph)) {
      if (s.phone.stress == Stress::None)
        factor *= ph == Phoneme::Schwa ? UnstressedSchwa : UnstressedVowel;
      else if (s.phone.stress == Stress::Secondary)
        factor *= SecondaryStressVowel;
      if (s.accented)
        factor *= AccentedVowel;
      const int following = s.syllables - 1 - s.syllable;
      factor *= std::max(LongWordFloor, 1 - PerFollowingSyllable * static_cast<float>(following));
    } else {
      const int neighbours = (i > 0 && IsConsonant(slots[i - 1].phone.phoneme)) +
                             (i + 1 < slots.size() && IsConsonant(slots[i + 1].phone.phoneme));
      if (neighbours == 1)
        factor *= OneNeighbourCluster;
      else if (neighbours == 2)
        factor *= TwoNeighbourCluster;
      if (s.phone.stress == Stress::None)
        factor *= UnstressedConsonant;
    }
    float lengthening = 1;
    if (phraseFinal && s.nucleus)
      lengthening = PhraseFinalVowel;
    else if (phraseFinal && s.afterNucleus)
      lengthening = PhraseFinalCoda;
    else if (finalLengthening && s.finalStress)
      lengthening = PhraseFinalStressedVowel;
    const float inherent = static_cast<float>(InherentDuration(ph));
    const float minimum = std::min(inherent, static_cast<float>(MinimumDuration(ph)));
    const bool unstressedVowel = IsVowel(ph) && s.phone.stress == Stress::None;
    s.ms = (minimum + (inherent - minimum) * factor) * lengthening * ConnectedSpeech /
           FastTempoDivisor(tempo, unstressedVowel ? Compressible::Unstressed : Compressible::Least);
    s.start = start;
    start += s.ms;
  }
}

// A piecewise-linear pitch excursion above the baseline: semitones against milliseconds.
struct Anchor {
  float time;
  float value;
};

// The excursion at time t; where two anchors share a time (a jump), rightLimit takes the later.
float Excursion(const std::vector<Anchor> &anchors, float t, bool rightLimit) {
  if (anchors.empty())
    return 0;
  size_t i = 0;
  while (i < anchors.size() && (rightLimit ? anchors[i].time <= t : anchors[i].time < t))
    ++i;
  if (i == 0)
    return anchors.front().value;
  if (i == anchors.size())
    return anchors.back().value;
  const Anchor &before = anchors[i - 1], &after = anchors[i];
  if (after.time <= before.time)
    return after.value;
  return before.value +
         (after.value - before.value) * (t - before.time) / (after.time - before.time);
}

float End(const Slot &s) { return s.start + s.ms; }

// The first slot of the syllable of slot `at`, its vowel.
size_t SyllableStart(const std::vector<Slot> &slots, size_t at) {
  size_t onset = at;
  while (onset > 0 && slots[onset - 1].word == slots[at].word &&
         slots[onset - 1].syllable == slots[at].syllable)
    --onset;
  return onset;
}

// Where an accent's rise begins: the first voiced phone of its syllable's onset, so that all of
// the rise is heard (the synthesiser moves the pitch linearly across each phone); the vowel
// itself when the onset is voiceless or there is none.
size_t RiseStart(const std::vector<Slot> &slots, size_t at) {
  size_t onset = SyllableStart(slots, at);
  while (onset < at && !Info(slots[onset].phone.phoneme).voiced)
    ++onset;
  return onset;
}

// Where the rise of a falling nucleus begins: its syllable's start, or the phone before a
// syllable that has no onset, so that the vowel can carry the fall.
size_t FallingRiseStart(const std::vector<Slot> &slots, size_t at) {
  const size_t onset = SyllableStart(slots, at);
  return onset == at && at > 0 ? at - 1 : onset;
}

// How a phrase ends: the fall of a statement, the rise of a question, the rise before a comma
// of a phrase that goes on, or level where a long phrase was cut.
enum class Ending { Fall, Question, Continuation, Level };

// The pitch excursions of one phrase above its baseline, accent by accent, then its ending.
struct Melody {
  std::vector<size_t> accents; // the accented stressed vowels, in order; the last is the nucleus
  size_t lastStressed = 0;     // where a question rises
  Ending ending = Ending::Fall;
  float accent = 0; // semitones
  float rangeScale = 1;
  float tempo = 1;

  std::vector<Anchor> Anchors(const std::vector<Slot> &slots) {
    slots_ = &slots;
    anchors_.clear();
    low_ = 0;
    total_ = End(slots.back());
    // The boundary's movement is carried by the last voiced sound: a rise that went on over a
    // final "ts" would not be heard.
    voicedEnd_ = total_;
    for (size_t i = slots.size(); i-- > 0;)
      if (Info(slots[i].phone.phoneme).voiced) {
        voicedEnd_ = End(slots[i]);
        break;
      }
    size_t lastVowel = slots.size() - 1;
    while (lastVowel > 0 && !slots[lastVowel].nucleus)
      --lastVowel;
    finalSyllable_ = SyllableStart(slots, lastVowel);

    // The accents before the nucleus; a question's rise on its last stressed syllable takes
    // the place of the accents from there on.
    size_t prenuclear = accents.empty() ? 0 : accents.size() - 1;
    if (ending == Ending::Question)
      prenuclear = static_cast<size_t>(
          std::lower_bound(accents.begin(), accents.end(), lastStressed) - accents.begin());
    for (size_t a = 0; a < prenuclear; ++a) {
      // The next rise: the next accent's, or the question's from its last stressed vowel.
      const bool questionNext = ending == Ending::Question && a + 1 == prenuclear;
      const size_t next = questionNext ? lastStressed : accents[a + 1];
      PointedHat(accents[a], slots[questionNext ? next : RiseStart(slots, next)].start,
                 slots[next].start);
    }

    const std::optional<size_t> nucleus =
        accents.empty() ? std::nullopt : std::optional<size_t>(accents.back());
    switch (ending) {
    case Ending::Question:
      Question();
      break;
    case Ending::Fall:
      Fall(nucleus);
      break;
    case Ending::Continuation:
      Continuation(nucleus);
      break;
    case Ending::Level:
      if (nucleus)
        PointedHat(*nucleus, total_, total_);
      break;
    }
    return anchors_;
  }

private:
  // Anchors in time order, whatever the phones: a jump rather than a step back in time.
  void Push(float time, float value) {
    anchors_.push_back({anchors_.empty() ? time : std::max(time, anchors_.back().time), value});
  }

  const Slot &At(size_t i) const { return (*slots_)[i]; }

  // Up over the accented syllable to a peak in its vowel.
  void Rise(size_t at) {
    const Slot &vowel = At(at);
    Push(At(RiseStart(*slots_, at)).start, low_);
    Push(vowel.start + PeakInVowel * vowel.ms, accent);
    Push(End(vowel), accent);
  }

  // An accent before the nucleus: its rise, then back down before the next accent rises from
  // `next` (ms), or only a dip when that comes soon: halfway to the next accent's vowel
  // (`nextVowel`), so that the dip and the next rise take their time even where the two
  // syllables touch.
  void PointedHat(size_t at, float next, float nextVowel) {
    Rise(at);
    const float vowelEnd = End(At(at)), gap = next - vowelEnd;
    const bool dip = gap < DipMs / tempo;
    low_ = dip ? accent * ShallowDip : 0.0f;
    Push(dip ? vowelEnd + std::max(nextVowel - vowelEnd, 0.0f) / 2
             : std::min(vowelEnd + FallMs / tempo, next),
         low_);
  }

  // A statement's end: the nucleus rises before its vowel and falls in it, down to the end.
  void Fall(std::optional<size_t> nucleus) {
    if (nucleus) {
      const Slot &vowel = At(*nucleus);
      Push(At(FallingRiseStart(*slots_, *nucleus)).start, low_);
      Push(vowel.start, accent);
      Push(End(vowel), 0);
    } else {
      Push(0, 0);
    }
    Push(voicedEnd_, -FinalFall * rangeScale);
  }

  // A yes/no question: up from the last stressed syllable and on up to the end.
  void Question() {
    const Slot &last = At(lastStressed);
    const float rise = std::max(accent, MinQuestionRise * rangeScale);
    Push(last.start, low_);
    Push(End(last), rise);
    Push(voicedEnd_, rise + QuestionTail * rangeScale);
  }

  // Before a comma: more is to come. A nucleus in the last syllable, or near the end, stays up
  // and rises on (H* H%); an earlier one falls back and the last syllable rises (H*L H%).
  void Continuation(std::optional<size_t> nucleus) {
    const float rise = ContinuationRise * rangeScale;
    if (nucleus) {
      Rise(*nucleus);
      const float vowelEnd = End(At(*nucleus));
      float voicedAfter = 0; // what can carry a fall and a rise after the nucleus
      for (size_t i = *nucleus + 1; i < slots_->size(); ++i)
        voicedAfter += Info(At(i).phone.phoneme).voiced ? At(i).ms : 0.0f;
      if (*nucleus >= finalSyllable_ || voicedAfter < ContinuationTailMs / tempo) {
        Push(voicedEnd_, accent + rise / 2);
        return;
      }
      // Down before the last syllable, but never at once: where the last syllable follows the
      // nucleus directly, the fall takes the first part of it (at most half of what is voiced).
      const float shortest = std::min(DipMs / tempo / 2, (voicedEnd_ - vowelEnd) / 2);
      Push(std::max(std::min(vowelEnd + FallMs / tempo, At(finalSyllable_).start),
                    vowelEnd + shortest),
           0);
    }
    Push(At(finalSyllable_).start, 0);
    Push(voicedEnd_, rise);
  }

  const std::vector<Slot> *slots_ = nullptr;
  std::vector<Anchor> anchors_;
  float low_ = 0; // where the pitch stands when the next accent begins to rise
  float total_ = 0, voicedEnd_ = 0;
  size_t finalSyllable_ = 0; // the first slot of the phrase's last syllable
};

} // namespace

float BoundaryPauseMs(Boundary boundary) {
  switch (boundary) {
  case Boundary::None:
    return 0;
  case Boundary::Word:
    return 120;
  case Boundary::Comma:
    return 300;
  case Boundary::Clause:
    return 350;
  case Boundary::LineBreak:
    return 400;
  case Boundary::Sentence:
    return 700;
  case Boundary::Paragraph:
    return 1200;
  }
  return 0;
}

Prosody::Prosody(const VoiceSpec &voice, const SoundOptions &sound, const Tuning &tuning)
    : voice_(voice),
      tempo_(std::clamp(sound.tempo * (voice.tempo > 0 ? voice.tempo : 1.0f), 0.25f, 4.0f)),
      rangeScale_(std::clamp(tuning.pitchRange, 0.0f, 4.0f)),
      accentScale_(std::clamp(tuning.accentStrength, 0.0f, 4.0f)) {}

void Prosody::Apply(const Phrase &phrase, std::vector<TimedPhone> &out) {
  std::vector<Slot> slots = Slots(phrase);
  if (slots.empty())
    return;

  // The accented words' stressed vowels. A question rises from its last stressed syllable,
  // accented or not ("Kom je mee?"), else from its last vowel.
  const std::vector<bool> accentedWords = accentChoice_.Choose(phrase);
  Melody melody;
  std::optional<size_t> lastStressed, lastVowel;
  for (size_t w = 0; w < phrase.words.size(); ++w) {
    const std::optional<size_t> nucleus = StressedNucleus(slots, w);
    if (!nucleus)
      continue;
    lastVowel = nucleus;
    if (slots[*nucleus].phone.stress == Stress::Primary)
      lastStressed = nucleus;
    if (accentedWords[w])
      melody.accents.push_back(*nucleus);
  }
  if (!lastStressed || (!melody.accents.empty() && *lastStressed < melody.accents.back()))
    lastStressed = melody.accents.empty() ? lastVowel : melody.accents.back();
  for (size_t a : melody.accents)
    slots[a].accented = true;
  if (const std::optional<size_t> last = StressedNucleus(slots, slots.back().word))
    slots[*last].finalStress = true;
  Time(slots, phrase.boundary, tempo_);

  // Read word by word, each word is said as on its own: with the fall of a statement.
  const bool final = phrase.sentenceEnd || phrase.boundary >= Boundary::Sentence ||
                     phrase.boundary == Boundary::Word;
  melody.ending = phrase.question && !phrase.questionWord && final && lastStressed
                      ? Ending::Question
                  : final                             ? Ending::Fall
                  : phrase.boundary != Boundary::None ? Ending::Continuation
                                                      : Ending::Level;
  melody.lastStressed = lastStressed.value_or(0);
  const float voiceAccent =
      StandardAccent * (1 + VoiceRangeWeight * (voice_.pitchRange / TypicalVoiceRange - 1));
  melody.accent = std::min(MaxAccent, voiceAccent * rangeScale_ * accentScale_ *
                                          (phrase.exclamation ? ExclamationAccent : 1.0f));
  melody.rangeScale = rangeScale_;
  melody.tempo = tempo_;
  const std::vector<Anchor> anchors = melody.Anchors(slots);
  const float total = End(slots.back());

  const float declination =
      std::min(DeclinationPerSecond * total / 1000.0f, MaxDeclination) * rangeScale_;
  auto hz = [&](float t, bool rightLimit) {
    const float baseline = -BaselineBelowMedian * rangeScale_ + declination / 2 -
                           (total > 0 ? declination * t / total : 0.0f);
    const float semitones =
        std::clamp(baseline + Excursion(anchors, t, rightLimit), LowestSemitones, HighestSemitones);
    return voice_.medianPitch * std::pow(2.0f, semitones / 12.0f);
  };

  // Each token's stretch goes with the first phone said for it: a token whose first word has
  // no phones hands it on to its next word; a token with no phones at all reports none.
  bool stretchDue = false;
  Stretch stretch;
  size_t nextWord = 0;
  for (const Slot &s : slots) {
    for (; nextWord <= s.word; ++nextWord) {
      const Word &w = phrase.words[nextWord];
      if (w.firstOfToken) {
        stretchDue = true;
        stretch = w.stretch;
      }
    }
    TimedPhone timed;
    timed.phoneme = s.phone.phoneme;
    timed.stress = s.phone.stress;
    timed.duration = static_cast<uint32_t>(std::lround(s.ms * SampleRate / 1000.0f));
    timed.pitchStart = hz(s.start, true);
    timed.pitchEnd = hz(End(s), false);
    if (stretchDue) {
      timed.wordStart = true;
      timed.stretch = stretch;
      stretchDue = false;
    }
    out.push_back(timed);
  }

  const float pauseMs =
      BoundaryPauseMs(phrase.boundary) / FastTempoDivisor(tempo_, Compressible::Pause);
  if (pauseMs > 0) {
    TimedPhone pause;
    pause.duration = static_cast<uint32_t>(std::lround(pauseMs * SampleRate / 1000.0f));
    out.push_back(pause);
  }
}

} // namespace vocanto

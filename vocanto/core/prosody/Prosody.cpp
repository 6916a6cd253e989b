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
constexpr float AccentedVowel = 1.2f;
constexpr float PerFollowingSyllable = 0.1f; // a vowel is shorter the more syllables follow
constexpr float LongWordFloor = 0.7f;        // it in its word (Nooteboom), down to this
constexpr float PhraseFinalVowel = 1.4f;
constexpr float PhraseFinalCoda = 1.3f;
constexpr float OneNeighbourCluster = 0.8f;
constexpr float TwoNeighbourCluster = 0.7f;
constexpr float UnstressedConsonant = 0.85f;

// Intonation, in semitones ('t Hart, Collier & Cohen 1990), before the tuning's scaling.
constexpr float DeclinationPerSecond = 3.0f;
constexpr float MaxDeclination = 4.0f; // a long phrase declines more slowly
constexpr float BaselineBelowMedian = 1.5f;
constexpr float FinalFall = 2.5f;       // below the baseline at the end of a statement
constexpr float MinQuestionRise = 7.0f; // over the last stressed syllable of a question
constexpr float QuestionTail = 3.0f;    // further up to the end of the question
constexpr float ExclamationAccent = 1.25f;
constexpr float MaxHatMs = 2000; // from a hat's first accent to its last, at tempo 1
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
  // The last syllable of the phrase lengthens before a pause.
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
      if (phraseFinal)
        factor *= PhraseFinalVowel;
    } else {
      const int neighbours = (i > 0 && IsConsonant(slots[i - 1].phone.phoneme)) +
                             (i + 1 < slots.size() && IsConsonant(slots[i + 1].phone.phoneme));
      if (neighbours == 1)
        factor *= OneNeighbourCluster;
      else if (neighbours == 2)
        factor *= TwoNeighbourCluster;
      if (s.phone.stress == Stress::None)
        factor *= UnstressedConsonant;
      if (phraseFinal && s.afterNucleus)
        factor *= PhraseFinalCoda;
    }
    const float inherent = static_cast<float>(InherentDuration(ph));
    const float minimum = std::min(inherent, static_cast<float>(MinimumDuration(ph)));
    const bool unstressedVowel = IsVowel(ph) && s.phone.stress == Stress::None;
    s.ms =
        (minimum + (inherent - minimum) * factor) /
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

} // namespace

float BoundaryPauseMs(Boundary boundary) {
  switch (boundary) {
  case Boundary::None:
    return 0;
  case Boundary::Word:
    return 120;
  case Boundary::Comma:
    return 200;
  case Boundary::Clause:
    return 300;
  case Boundary::LineBreak:
    return 350;
  case Boundary::Sentence:
    return 500;
  case Boundary::Paragraph:
    return 700;
  }
  return 0;
}

Prosody::Prosody(const VoiceSpec &voice, const SoundOptions &sound, const Tuning &tuning)
    : voice_(voice),
      tempo_(std::clamp(sound.tempo * (voice.tempo > 0 ? voice.tempo : 1.0f), 0.25f, 4.0f)),
      rangeScale_(std::clamp(tuning.pitchRange, 0.0f, 4.0f)),
      accentScale_(std::clamp(tuning.accentStrength, 0.0f, 4.0f)) {}

void Prosody::Apply(const Phrase &phrase, std::vector<TimedPhone> &out) const {
  std::vector<Slot> slots = Slots(phrase);
  if (slots.empty())
    return;

  // The hat pattern: a rise on the first accentable word, a fall on the last. A long phrase
  // gets a hat for each stretch of MaxHatMs, so that it does not hang on one high plateau. A
  // question rises from its last stressed syllable, accentable or not ("Kom je mee?"), else
  // from its last vowel.
  std::vector<size_t> accents;
  std::optional<size_t> lastStressed, lastVowel;
  for (size_t w = 0; w < phrase.words.size(); ++w) {
    const std::optional<size_t> nucleus = StressedNucleus(slots, w);
    if (!nucleus)
      continue;
    lastVowel = nucleus;
    if (slots[*nucleus].phone.stress == Stress::Primary)
      lastStressed = nucleus;
    if (phrase.words[w].accentable)
      accents.push_back(*nucleus);
  }
  if (!lastStressed || (!accents.empty() && *lastStressed < accents.back()))
    lastStressed = accents.empty() ? lastVowel : accents.back();

  Time(slots, phrase.boundary, tempo_);        // where the accents fall, before their lengthening
  std::vector<std::pair<size_t, size_t>> hats; // first and last accent of each
  for (size_t i = 0; i < accents.size();) {
    size_t j = i;
    while (j + 1 < accents.size() &&
           slots[accents[j + 1]].start - slots[accents[i]].start <= MaxHatMs / tempo_)
      ++j;
    hats.push_back({accents[i], accents[j]});
    i = j + 1;
  }
  for (const auto &[first, last] : hats)
    slots[first].accented = slots[last].accented = true;
  Time(slots, phrase.boundary, tempo_);

  // Read word by word, each word is said as on its own: with the fall of a statement.
  const bool final = phrase.sentenceEnd || phrase.boundary >= Boundary::Sentence ||
                     phrase.boundary == Boundary::Word;
  const bool question = phrase.question && !phrase.questionWord && final;
  const float total = End(slots.back());
  const float accent = std::min(MaxAccent, voice_.pitchRange * rangeScale_ * accentScale_ *
                                               (phrase.exclamation ? ExclamationAccent : 1.0f));

  std::vector<Anchor> anchors;
  // Anchors in time order, whatever the phones: a jump rather than a step back in time.
  auto push = [&](float time, float value) {
    anchors.push_back({anchors.empty() ? time : std::max(time, anchors.back().time), value});
  };
  // The accent-lending rise over an accented syllable.
  auto riseOn = [&](size_t at) {
    push(slots[at].start, 0);
    push(End(slots[at]), accent);
  };
  // A whole hat: up on its first accent, down on its last; a single accent rises over its
  // syllable's onset (or the phone before) and falls in its vowel.
  auto riseAndFall = [&](size_t first, size_t last) {
    const Slot &fall = slots[last];
    if (first == last) {
      size_t onset = last;
      while (onset > 0 && slots[onset - 1].word == fall.word &&
             slots[onset - 1].syllable == fall.syllable)
        --onset;
      if (onset == last && onset > 0)
        --onset;
      push(slots[onset].start, onset == last ? accent : 0.0f);
    } else {
      riseOn(first);
    }
    push(fall.start, accent);
    push(End(fall), 0);
  };
  for (size_t h = 0; h + 1 < hats.size(); ++h)
    riseAndFall(hats[h].first, hats[h].second);
  const std::optional<std::pair<size_t, size_t>> lastHat =
      hats.empty() ? std::nullopt : std::optional(hats.back());

  if (question && lastStressed) {
    // Up on the last hat's first accent, down to the last stressed syllable, which rises and
    // keeps rising.
    if (lastHat && lastHat->first != *lastStressed)
      riseOn(lastHat->first);
    const Slot &last = slots[*lastStressed];
    const float rise = std::max(accent, MinQuestionRise * rangeScale_);
    push(last.start, 0);
    push(End(last), rise);
    push(total, rise + QuestionTail * rangeScale_);
  } else if (final && lastHat) {
    riseAndFall(lastHat->first, lastHat->second);
    push(total, -FinalFall * rangeScale_);
  } else if (lastHat) {
    // A phrase that does not end its sentence stays up after its last rise: more is to come.
    riseOn(lastHat->first);
  } else if (final) {
    push(0, 0);
    push(total, -FinalFall * rangeScale_);
  }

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

// The formant synthesiser of one channel: timed phones to 16-bit samples at 22050 Hz.
// All its state lives in the object; the tables it reads are shared and read-only.
//
// A cascade/parallel formant synthesiser after Klatt (1980): the glottal source and aspiration
// pass a nasal pole and zero and the cascade F1-F5; frication and bursts pass the parallel
// resonators F2-F6, each with its own amplitude by place. Every parameter moves from phone to
// phone along smooth transitions, updated every frame of 64 samples (2.9 ms).
//
// Five cascade poles alone would cut voiced sound off above F5, where a real tract's higher
// resonances carry it on: a high branch, one broad resonator about F5 fed with the voicing
// source's first difference, adds that band to the cascade's output in sonorants.
#pragma once

#include "vocanto/core/synthesis/GlottalSource.h"
#include "vocanto/core/synthesis/Noise.h"
#include "vocanto/core/Options.h"
#include "vocanto/core/synthesis/PhoneTargets.h"
#include "vocanto/core/synthesis/Resonator.h"
#include "vocanto/core/Speech.h"
#include "vocanto/core/synthesis/Voices.h"

#include <cstdint>
#include <vector>

namespace vocanto {

class Synthesizer {
public:
  Synthesizer(const VoiceSpec &voice, const Tuning &tuning, float volume);

  // Appends exactly phone.duration samples for the phone to out. next is the phone that follows
  // (its targets shape the transition at the end), or null at the end of the text. The filter
  // state runs on from one call to the next, so the audio of a text is the same whichever way
  // it is cut into blocks.
  void Render(const TimedPhone &phone, const TimedPhone *next, std::vector<int16_t> &out);

  // The synthesis parameters, in the order they are interpolated.
  enum Param {
    F1,
    F2,
    F3,
    F4,
    F5, // cascade formants, Hz
    B1,
    B2,
    B3,
    B4,
    B5, // their bandwidths, Hz
    NasalPole,
    NasalZero, // Hz
    F6,        // the parallel branch's highest resonator, Hz
    AV,
    AH,
    AF, // voicing, aspiration, frication: linear amplitudes
    A2,
    A3,
    A4,
    A5,
    A6,
    AB,  // parallel branch gains, linear
    AVH, // voicing into the high branch, linear
    ParamCount
  };
  static constexpr int FirstAmplitude = AV;

private:
  // One phone in its context: its voice-scaled, locus-adapted targets.
  struct PhoneContext {
    Phoneme phoneme = Phoneme::Pause;
    const PhoneTarget *target = nullptr;
    float durationMs = 0;
    float start[ParamCount] = {}; // the targets at the phone's start (before any transition)
    float offglide[3] = {};       // diphthongs: F1-F3 at the end
  };

  PhoneContext Context(Phoneme phoneme, uint32_t duration, const float *vowelBefore,
                       const float *vowelAfter) const;
  void TargetAt(const PhoneContext &context, float ms, float *params) const;
  void VowelFormants(Phoneme phoneme, bool end, float *formants) const;
  void SetFilters(const float *params);
  void SetParallelFilters(const float *params);
  // Renders one frame: source amplitudes from the values from to those to, sample by sample.
  template <bool WithCascade, bool WithNasal, bool WithParallel>
  void RenderFrame(const float *from, const float *to, uint32_t length, float f0, float f0Step,
                   int16_t *out);
  void ResetFilters();
  void ResetCascade();
  void FlushFilters();

  VoiceSpec voice_;
  Tuning tuning_;
  float outputGain_;
  float breath_;

  GlottalSource glottis_;
  Noise noise_;
  Resonator nasalPole_;
  Antiresonator nasalZero_;
  Resonator cascade_[FormantCount];
  Resonator high_;                       // the high branch: the tract's resonances from F5 up
  Resonator parallel_[ParallelCount];    // F2-F6
  float dcInput_ = 0, dcOutput_ = 0;     // the output's DC blocker
  float lastNoise_ = 0, olderNoise_ = 0; // the noise generator's two previous samples
  float lastVoice_ = 0;                  // the voicing source's previous sample (high branch)
  int quietFrames_ = 0;                  // frames in a row without any source
  int noFricationFrames_ = 0;            // frames in a row without frication
  int noVoiceFrames_ = 0;                // frames in a row without voicing or aspiration

  // Carried from one phone to the next.
  bool started_ = false;
  float current_[ParamCount] = {}; // the values reached at the end of the last phone
  float inMs_[ParamCount] = {};    // how long the next phone takes to leave those values
  Phoneme expectedNext_ = Phoneme::Pause;
  float previousVowel_[3] = {}; // F1-F3 at the end of the last phone, if it was a vowel
  bool previousWasVowel_ = false;
};

} // namespace vocanto

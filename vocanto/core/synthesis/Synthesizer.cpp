#include "vocanto/core/synthesis/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vocanto {

namespace {

constexpr int FrameSamples = 64; // parameters are updated every frame, amplitudes every sample
constexpr float MsPerSample = 1000.0f / SampleRate;
constexpr float NasalBandwidth = 100;
// How much wider a woman's F1 is per unit of her formant scale above a man's, at F1 = 500 Hz.
constexpr float GlottalLoss = 4.0f;
constexpr float ParallelBandwidth[ParallelCount] = {200, 300, 400, 600, 1000};
// The high branch: a man's tract has resonances about every 1 kHz from F5 up, which merge, once
// damped, into one broad band; its centre and width scale with the tract, and its level below
// the cascade's vowels sets how far voiced sound reaches above 5 kHz.
constexpr float HighCentre = 4500, HighBandwidth = 2000, HighLevel = 0.15f;
// Scales the mixed output to 16 bits: the loudest vowels peak near -6 dBFS, leaving headroom.
constexpr float Calibration = 0.16f;
constexpr float LimiterKnee = 0.8f, LimiterCeiling = 0.97f;
// Frames without any source after which the output is exactly zero: the narrowest resonance
// (50 Hz) has decayed by far more than the 16-bit range in that time (about 90 ms).
constexpr int SilentAfterFrames = 90 * SampleRate / 1000 / FrameSamples;
// Frames without frication after which the parallel branch (bandwidths of 200 Hz and more) is
// silent and skipped.
constexpr int ParallelRingFrames = 18 * SampleRate / 1000 / FrameSamples;
// Frames without voicing or aspiration after which the cascade (F1 bandwidth 50 Hz and more)
// has decayed by 40 dB and more: within frication, that is inaudible, and it is skipped.
constexpr int CascadeRingFrames = 45 * SampleRate / 1000 / FrameSamples;

float Db(float db) { return db <= 0 ? 0.0f : std::pow(10.0f, (db - 60.0f) / 20.0f); }

float Smooth(float x) {
  if (x <= 0)
    return 0;
  if (x >= 1)
    return 1;
  return x * x * (3 - 2 * x);
}

// How firmly a phone holds its own targets at a joint: the firmer side keeps its values up to
// the joint and leaves the movement to the other (a plosive's locus, a vowel's transition).
float Rigidity(Phoneme phoneme) {
  if (phoneme == Phoneme::H)
    return 0.3f;
  switch (Info(phoneme).phoneClass) {
  case PhoneClass::Pause:
    return 0.01f;
  case PhoneClass::Vowel:
  case PhoneClass::Diphthong:
    return 0.3f;
  case PhoneClass::Plosive:
  case PhoneClass::Fricative:
    return 1.0f;
  case PhoneClass::Nasal:
    return 0.8f;
  case PhoneClass::Liquid:
    return 0.6f;
  case PhoneClass::Glide:
    return 0.5f;
  }
  return 0.5f;
}

bool Sonorous(Phoneme phoneme) {
  PhoneClass c = Info(phoneme).phoneClass;
  return c == PhoneClass::Vowel || c == PhoneClass::Diphthong || c == PhoneClass::Nasal ||
         c == PhoneClass::Liquid || c == PhoneClass::Glide;
}

bool VoicelessFricative(Phoneme phoneme) {
  return Info(phoneme).phoneClass == PhoneClass::Fricative && phoneme != Phoneme::H &&
         Target(phoneme).voicing <= 0;
}

// Total length of the formant movement across a joint, ms, before the tuning's speed.
float FormantTransitionMs(Phoneme a, Phoneme b) {
  auto slow = [](Phoneme p) {
    PhoneClass c = Info(p).phoneClass;
    return c == PhoneClass::Liquid || c == PhoneClass::Glide;
  };
  if (slow(a) || slow(b))
    return 90;
  return 65;
}

float AmplitudeTransitionMs(Phoneme a, Phoneme b) {
  if (a == Phoneme::Pause || b == Phoneme::Pause)
    return 30;
  if (Sonorous(a) && Sonorous(b))
    return 30;
  return 12;
}

// A raised-cosine dip of the given width centred on centre, 0 outside it, 1 at its middle.
float Dip(float ms, float centre, float width) {
  const float x = (ms - centre) / (0.5f * width);
  if (x <= -1 || x >= 1)
    return 0;
  return 0.5f + 0.5f * std::cos(3.14159265f * x);
}

// Rounds to the nearest integer through the float format itself: adding 1.5 * 2^23 leaves the
// integer in the low mantissa bits (|v| < 2^22). Branch-free, so a frame converts in one sweep.
int32_t RoundToInt(float v) {
  const float shifted = v + 12582912.0f;
  int32_t bits;
  std::memcpy(&bits, &shifted, sizeof bits);
  return bits - 0x4B400000;
}

// Rounds a frame to 16 bits. A soft limiter above the knee keeps the peak below full scale; it
// is seldom needed, so only a frame whose peak passes the knee takes the slow path.
void WriteSamples(const float *samples, uint32_t length, float peak, int16_t *out) {
  if (peak <= LimiterKnee * 32767.0f) {
    for (uint32_t s = 0; s < length; ++s)
      out[s] = static_cast<int16_t>(RoundToInt(samples[s]));
    return;
  }
  constexpr float Room = LimiterCeiling - LimiterKnee;
  for (uint32_t s = 0; s < length; ++s) {
    const float magnitude = std::fabs(samples[s]) * (1.0f / 32767.0f);
    float v = samples[s];
    if (magnitude > LimiterKnee)
      v = std::copysign(
          (LimiterKnee + Room * std::tanh((magnitude - LimiterKnee) / Room)) * 32767.0f, v);
    out[s] = static_cast<int16_t>(RoundToInt(v));
  }
}

} // namespace

Synthesizer::Synthesizer(const VoiceSpec &voice, const Tuning &tuning, float volume)
    : voice_(voice), tuning_(tuning),
      outputGain_(std::clamp(volume, 0.0f, 1.0f) * Calibration * 32767.0f),
      breath_(0.45f * std::clamp(voice.breathiness, 0.0f, 1.0f)), glottis_(voice) {
  high_.SetUnitPeak(std::min(HighCentre * voice.formantScale, 0.42f * SampleRate),
                    HighBandwidth * voice.formantScale, SampleRate);
}

void Synthesizer::VowelFormants(Phoneme phoneme, bool end, float *formants) const {
  const PhoneTarget &t = Target(phoneme);
  const float scale = voice_.formantScale;
  // Between a man's tract (scale 1) and a woman's (about 1.17) the measured women's vowels are
  // approached per formant; beyond both ends the whole set is scaled.
  constexpr float WomanScale = 1.17f;
  const float toWoman = std::clamp((scale - 1.0f) / (WomanScale - 1.0f), 0.0f, 1.0f);
  const float beyond = scale < 1.0f ? scale : std::max(1.0f, scale / WomanScale);
  for (int i = 0; i < 3; ++i) {
    const float man = end ? t.offglide[i] : t.formant[i];
    const float woman = (!end && t.female[i] > 0) ? t.female[i] : man * WomanScale;
    formants[i] = (man + toWoman * (woman - man)) * beyond;
  }
}

Synthesizer::PhoneContext Synthesizer::Context(Phoneme phoneme, uint32_t duration,
                                               const float *vowelBefore,
                                               const float *vowelAfter) const {
  PhoneContext c;
  c.phoneme = phoneme;
  c.target = &Target(phoneme);
  c.durationMs = duration * MsPerSample;
  const PhoneTarget &t = *c.target;
  const float scale = voice_.formantScale;
  float *p = c.start;
  for (int i = 0; i < FormantCount; ++i) {
    p[F1 + i] = t.formant[i] * scale;
    p[B1 + i] = t.bandwidth[i] * (1.0f + 0.5f * (scale - 1.0f));
  }
  if (IsVowel(phoneme)) {
    VowelFormants(phoneme, false, p + F1);
    if (Info(phoneme).phoneClass == PhoneClass::Diphthong)
      VowelFormants(phoneme, true, c.offglide);
  } else if (phoneme != Phoneme::Pause) {
    // A consonant's F2 and F3 lean towards the neighbouring vowel (the locus equation); F1
    // stays low, the mark of a constriction, unless the consonant takes the vowel whole (h).
    const float *vowel = vowelAfter ? vowelAfter : vowelBefore;
    if (vowel) {
      const float k = t.locusWeight;
      for (int i = k >= 1.0f ? 0 : 1; i < 3; ++i)
        p[F1 + i] += k * (vowel[i] - p[F1 + i]);
    }
  }
  // A woman's glottis stays partly open (Hanson 1997): the losses through it damp F1 more,
  // the higher F1 lies, which keeps her open vowels from towering over the others.
  p[B1] *= 1.0f + GlottalLoss * std::max(scale - 1.0f, 0.0f) * p[F1] / 500.0f;
  p[NasalPole] = t.nasalPole;
  p[NasalZero] = t.nasalZero;
  // A smaller tract raises the front cavity's resonance less than the formants: a woman's s
  // is higher than a man's, but not by the whole of her formant scale.
  p[F6] = std::min(t.f6 * (1.0f + 0.5f * (scale - 1.0f)), 0.45f * SampleRate);
  p[AV] = Db(t.voicing);
  p[AH] = Db(t.aspiration);
  p[AF] = Db(t.frication);
  for (int i = 0; i < ParallelCount; ++i)
    p[A2 + i] = Db(t.parallel[i]);
  p[AB] = Db(t.bypass);
  // The band above F5 is a vowel's: in a closure or a fricative the voice passes a
  // constricted tract, a liquid or glide narrows it, and the murmur of a nasal is dull.
  switch (Info(phoneme).phoneClass) {
  case PhoneClass::Vowel:
  case PhoneClass::Diphthong:
    p[AVH] = p[AV];
    break;
  case PhoneClass::Liquid:
  case PhoneClass::Glide:
    p[AVH] = 0.5f * p[AV];
    break;
  case PhoneClass::Nasal:
    p[AVH] = 0.15f * p[AV];
    break;
  default:
    p[AVH] = 0;
  }
  if (Info(phoneme).phoneClass == PhoneClass::Plosive) {
    // The closure: no noise until the release.
    p[AF] = 0;
    p[AH] = 0;
  }
  return c;
}

void Synthesizer::TargetAt(const PhoneContext &c, float ms, float *p) const {
  std::copy(c.start, c.start + ParamCount, p);
  const PhoneTarget &t = *c.target;
  const float d = c.durationMs;
  switch (Info(c.phoneme).phoneClass) {
  case PhoneClass::Diphthong: {
    const float w = Smooth((ms / d - 0.2f) / 0.6f);
    for (int i = 0; i < 3; ++i)
      p[F1 + i] += w * (c.offglide[i] - p[F1 + i]);
    break;
  }
  case PhoneClass::Plosive: {
    // Closure, then the burst, then (voiceless) a short aspiration into the next phone.
    const float release = std::min(t.releaseMs, 0.5f * d);
    const float burst = std::min(t.burstMs, release);
    const float releaseStart = d - release;
    if (ms >= releaseStart) {
      const float since = ms - releaseStart;
      if (since < burst) {
        p[AF] = Db(t.frication) * (1.0f - 0.5f * since / burst);
      } else {
        p[AF] = 0.3f * Db(t.frication);
        p[AH] = Db(t.aspiration);
      }
    }
    break;
  }
  default:
    break;
  }
  if (c.phoneme == Phoneme::R) {
    // An alveolar tap or a short trill: one or two brief interruptions of the voice.
    float dip =
        d < 65 ? Dip(ms, 0.5f * d, 16) : std::max(Dip(ms, 0.33f * d, 14), Dip(ms, 0.7f * d, 14));
    p[AV] *= 1.0f - 0.92f * dip;
  }
}

void Synthesizer::SetFilters(const float *p) {
  nasalPole_.Set(p[NasalPole], NasalBandwidth, SampleRate);
  nasalZero_.Set(p[NasalZero], NasalBandwidth, SampleRate);
  for (int i = 0; i < FormantCount; ++i)
    cascade_[i].Set(p[F1 + i], p[B1 + i], SampleRate);
}

void Synthesizer::SetParallelFilters(const float *p) {
  for (int i = 0; i < ParallelCount - 1; ++i)
    parallel_[i].SetUnitPeak(p[F2 + i], ParallelBandwidth[i], SampleRate);
  parallel_[ParallelCount - 1].SetUnitPeak(p[F6], ParallelBandwidth[ParallelCount - 1], SampleRate);
}

void Synthesizer::FlushFilters() {
  glottis_.Flush();
  nasalPole_.Flush();
  for (Resonator &r : cascade_)
    r.Flush();
  high_.Flush();
  for (Resonator &r : parallel_)
    r.Flush();
  if (dcOutput_ > -1e-15f && dcOutput_ < 1e-15f)
    dcOutput_ = 0;
}

void Synthesizer::ResetCascade() {
  nasalPole_.Reset();
  nasalZero_.Reset();
  for (Resonator &r : cascade_)
    r.Reset();
  high_.Reset();
}

void Synthesizer::ResetFilters() {
  nasalPole_.Reset();
  nasalZero_.Reset();
  for (Resonator &r : cascade_)
    r.Reset();
  high_.Reset();
  for (Resonator &r : parallel_)
    r.Reset();
  dcInput_ = dcOutput_ = 0;
}

template <bool WithCascade, bool WithNasal, bool WithParallel>
void Synthesizer::RenderFrame(const float *from, const float *to, uint32_t length, float f0,
                              float f0Step, int16_t *out) {
  // The filters run on local copies during the frame, so that their state stays in registers.
  GlottalSource glottis = glottis_;
  Noise noise = noise_;
  Resonator pole = nasalPole_;
  Antiresonator zero = nasalZero_;
  Resonator c1 = cascade_[0], c2 = cascade_[1], c3 = cascade_[2], c4 = cascade_[3],
            c5 = cascade_[4], high = high_;
  Resonator p2 = parallel_[0], p3 = parallel_[1], p4 = parallel_[2], p5 = parallel_[3],
            p6 = parallel_[4];
  float dcInput = dcInput_, dcOutput = dcOutput_, lastNoise = lastNoise_, olderNoise = olderNoise_,
        lastVoice = lastVoice_;
  const float breath = breath_, gain = outputGain_;
  // Source amplitudes move sample by sample; the parallel gains follow the frame.
  float av = from[AV], ah = from[AH], af = from[AF], avh = from[AVH] * HighLevel;
  const float inverse = 1.0f / length;
  const float avStep = (to[AV] - av) * inverse, ahStep = (to[AH] - ah) * inverse,
              afStep = (to[AF] - af) * inverse, avhStep = (to[AVH] * HighLevel - avh) * inverse;
  const float g2 = to[A2], g3 = to[A3], g4 = to[A4], g5 = to[A5], g6 = to[A6], gb = to[AB];

  float mixed[FrameSamples];
  float peak = 0;
  for (uint32_t s = 0; s < length; ++s) {
    av += avStep;
    ah += ahStep;
    af += afStep;
    avh += avhStep;
    const float white = noise.Next();
    float x = 0, gate = 1;
    if (WithCascade) {
      const float glottal = glottis.Next(f0, noise);
      f0 += f0Step;
      gate = glottis.NoiseGate();
      // Voicing with its breath, and aspiration: through the cascade; the voicing's first
      // difference (flat where the source falls off) through the high branch beside it.
      const float voice = glottal + breath * gate * white;
      const float above = high.Process(avh * (voice - lastVoice));
      lastVoice = voice;
      x = av * voice + ah * white;
      if (WithNasal)
        x = zero.Process(pole.Process(x));
      x = c5.Process(c4.Process(c3.Process(c2.Process(c1.Process(x))))) + above;
    }
    if (WithParallel) {
      // Frication, pulsed by the glottis when voiced, through the parallel branch with signs
      // alternating so that neighbouring resonators do not cancel between their peaks.
      // Turbulence noise rises with frequency and falls again towards the top (Stevens): the
      // difference over two samples keeps it out of the resonators' lows and off the band
      // above 8 kHz, peaking at 5.5 kHz; the bypass (labials) stays flat.
      const float source = af * (1.0f - 0.6f * std::min(av, 1.0f) * (1.0f - gate));
      const float f = source * (white - olderNoise);
      // Only the resonators this sound uses run (their stale state is masked by the noise).
      float y = gb * source * white;
      if (g2 != 0)
        y += g2 * p2.Process(f);
      if (g3 != 0)
        y -= g3 * p3.Process(f);
      if (g4 != 0)
        y += g4 * p4.Process(f);
      if (g5 != 0)
        y -= g5 * p5.Process(f);
      if (g6 != 0)
        y += g6 * p6.Process(f);
      x += y;
    }
    olderNoise = lastNoise;
    lastNoise = white;
    // Block DC (a one-pole high-pass near 17 Hz).
    dcOutput = x - dcInput + 0.995f * dcOutput;
    dcInput = x;
    mixed[s] = dcOutput * gain;
    peak = std::max(peak, std::fabs(mixed[s]));
  }
  WriteSamples(mixed, length, peak, out);

  glottis_ = glottis;
  noise_ = noise;
  nasalPole_ = pole;
  nasalZero_ = zero;
  cascade_[0] = c1;
  cascade_[1] = c2;
  cascade_[2] = c3;
  cascade_[3] = c4;
  cascade_[4] = c5;
  high_ = high;
  if (WithParallel) {
    parallel_[0] = p2;
    parallel_[1] = p3;
    parallel_[2] = p4;
    parallel_[3] = p5;
    parallel_[4] = p6;
  }
  dcInput_ = dcInput;
  dcOutput_ = dcOutput;
  lastNoise_ = lastNoise;
  olderNoise_ = olderNoise;
  lastVoice_ = lastVoice;
}

void Synthesizer::Render(const TimedPhone &phone, const TimedPhone *next,
                         std::vector<int16_t> &out) {
  const uint32_t n = phone.duration;
  if (n == 0)
    return;
  const float d = n * MsPerSample;
  const float speed = std::max(tuning_.transitionSpeed, 0.25f);

  float vowelAfter[3];
  const bool nextIsVowel = next && IsVowel(next->phoneme);
  if (nextIsVowel)
    VowelFormants(next->phoneme, false, vowelAfter);
  PhoneContext cur = Context(phone.phoneme, n, previousWasVowel_ ? previousVowel_ : nullptr,
                             nextIsVowel ? vowelAfter : nullptr);
  if (phone.phoneme == Phoneme::Pause && started_)
    std::copy(current_, current_ + FirstAmplitude, cur.start); // the tract rests where it was

  float start[ParamCount], end[ParamCount];
  TargetAt(cur, 0, start);
  TargetAt(cur, d, end);
  if (!started_ || phone.phoneme != expectedNext_) {
    if (!started_) {
      std::copy(start, start + FirstAmplitude, current_);
      std::fill(current_ + FirstAmplitude, current_ + ParamCount, 0.0f); // fade in
      SetFilters(current_);
      SetParallelFilters(current_);
      started_ = true;
    }
    std::fill(inMs_, inMs_ + ParamCount, 15.0f / speed);
  }
  float startDeviation[ParamCount], inMs[ParamCount];
  for (int i = 0; i < ParamCount; ++i) {
    startDeviation[i] = current_[i] - start[i];
    inMs[i] = std::min(inMs_[i], 0.45f * d);
  }

  // The joint with the next phone: the value both sides meet at, and how long each side moves.
  float endDeviation[ParamCount] = {}, outMs[ParamCount] = {};
  if (next && next->duration > 0) {
    const float nextD = next->duration * MsPerSample;
    float nextStart[ParamCount];
    const bool curIsVowel = IsVowel(phone.phoneme);
    float curVowelEnd[3];
    if (curIsVowel)
      std::copy(end + F1, end + F1 + 3, curVowelEnd);
    PhoneContext following =
        Context(next->phoneme, next->duration, curIsVowel ? curVowelEnd : nullptr, nullptr);
    if (next->phoneme == Phoneme::Pause)
      std::copy(end, end + FirstAmplitude, following.start);
    TargetAt(following, 0, nextStart);
    const float rc = Rigidity(phone.phoneme), rn = Rigidity(next->phoneme);
    const float formantMs = FormantTransitionMs(phone.phoneme, next->phoneme) / speed;
    const float amplitudeMs = AmplitudeTransitionMs(phone.phoneme, next->phoneme);
    const bool voicingMeetsFrication = (VoicelessFricative(phone.phoneme) && nextStart[AV] > 0) ||
                                       (VoicelessFricative(next->phoneme) && end[AV] > 0);
    for (int i = 0; i < ParamCount; ++i) {
      float share, total;
      if (i < FirstAmplitude) {
        share = rc / (rc + rn); // weight of the current phone's value at the joint
        // The velum moves faster than the tongue: nasal coupling comes and goes in 30 ms.
        total = (i == NasalPole || i == NasalZero) ? std::min(formantMs, 30.0f / speed) : formantMs;
      } else {
        share = 0.5f;
        total = amplitudeMs;
        // Into and out of a voiceless fricative the glottis opens as the constriction forms:
        // voicing stops before the joint and frication starts after it, not both at once.
        if (voicingMeetsFrication && (i == AV || i == AVH || i == AF))
          share = end[i] > nextStart[i] ? 0.0f : 1.0f;
      }
      const float joint = share * end[i] + (1.0f - share) * nextStart[i];
      endDeviation[i] = joint - end[i];
      outMs[i] = std::min(total * (1.0f - share), 0.45f * d);
      inMs_[i] = std::min(total * share, 0.45f * nextD);
    }
    expectedNext_ = next->phoneme;
  } else {
    // The end of the text: voice and noise fade out.
    for (int i = FirstAmplitude; i < ParamCount; ++i) {
      endDeviation[i] = -end[i];
      outMs[i] = std::min(20.0f, 0.45f * d);
    }
    expectedNext_ = Phoneme::Pause;
  }

  const float pitchStep = (phone.pitchEnd - phone.pitchStart) / n;
  const size_t first = out.size();
  out.resize(first + n);
  int16_t *samples = out.data() + first;
  float params[ParamCount];
  for (uint32_t frameStart = 0; frameStart < n; frameStart += FrameSamples) {
    const uint32_t length = std::min<uint32_t>(FrameSamples, n - frameStart);
    const float ms = (frameStart + length) * MsPerSample;
    TargetAt(cur, ms, params);
    const bool lastFrame = frameStart + length >= n;
    for (int i = 0; i < ParamCount; ++i) {
      // Only the parameters still leaving the last phone's values or already heading for the
      // next one's move; the others sit on their targets.
      if (ms < inMs[i])
        params[i] += startDeviation[i] * (1.0f - Smooth(ms / inMs[i]));
      if (outMs[i] > 0 ? ms > d - outMs[i] : lastFrame)
        params[i] +=
            endDeviation[i] * (outMs[i] > 0 ? Smooth((ms - (d - outMs[i])) / outMs[i]) : 1.0f);
    }
    int16_t *frame = samples + frameStart;
    const bool noSource = params[AV] == 0 && params[AH] == 0 && params[AF] == 0 &&
                          current_[AV] == 0 && current_[AH] == 0 && current_[AF] == 0;
    quietFrames_ = noSource ? quietFrames_ + 1 : 0;
    if (quietFrames_ > SilentAfterFrames) {
      // Long past the last sound every filter has rung out: exact silence, cheaply.
      if (quietFrames_ == SilentAfterFrames + 1)
        ResetFilters();
      std::fill(frame, frame + length, int16_t{0});
      std::copy(params, params + ParamCount, current_);
      continue;
    }
    const bool noFrication = params[AF] == 0 && current_[AF] == 0;
    noFricationFrames_ = noFrication ? noFricationFrames_ + 1 : 0;
    const bool withParallel = noFricationFrames_ <= ParallelRingFrames;
    if (noFricationFrames_ == ParallelRingFrames + 1)
      for (Resonator &r : parallel_)
        r.Reset();
    // In a long voiceless fricative the cascade's ringing is soon far below the noise.
    const bool noVoice =
        params[AV] == 0 && params[AH] == 0 && current_[AV] == 0 && current_[AH] == 0;
    noVoiceFrames_ = noVoice ? noVoiceFrames_ + 1 : 0;
    const bool withCascade = noVoiceFrames_ <= CascadeRingFrames;
    if (noVoiceFrames_ == CascadeRingFrames + 1)
      ResetCascade();
    if (withCascade)
      SetFilters(params);
    if (withParallel)
      SetParallelFilters(params);
    // The nasal pole and zero cancel exactly when they coincide (and their states then agree).
    const bool withNasal =
        params[NasalPole] != params[NasalZero] || current_[NasalPole] != current_[NasalZero];
    using FrameRenderer =
        void (Synthesizer::*)(const float *, const float *, uint32_t, float, float, int16_t *);
    static constexpr FrameRenderer renderers[2][2][2] = {
        {{&Synthesizer::RenderFrame<false, false, false>,
          &Synthesizer::RenderFrame<false, false, true>},
         {&Synthesizer::RenderFrame<false, true, false>,
          &Synthesizer::RenderFrame<false, true, true>}},
        {{&Synthesizer::RenderFrame<true, false, false>,
          &Synthesizer::RenderFrame<true, false, true>},
         {&Synthesizer::RenderFrame<true, true, false>,
          &Synthesizer::RenderFrame<true, true, true>}}};
    const float f0 = phone.pitchStart + pitchStep * frameStart;
    (this->*renderers[withCascade][withNasal && withCascade][withParallel])(
        current_, params, length, f0, pitchStep, frame);
    FlushFilters();
    std::copy(params, params + ParamCount, current_);
  }

  previousWasVowel_ = IsVowel(phone.phoneme);
  if (previousWasVowel_)
    std::copy(current_ + F1, current_ + F1 + 3, previousVowel_);
}

} // namespace vocanto

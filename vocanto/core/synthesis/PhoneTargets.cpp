#include "vocanto/core/synthesis/PhoneTargets.h"

#include <array>

namespace vocanto {

namespace {

// Row builders, one per kind of sound, so that each row of the table reads as what matters for
// it. Vowel formants start from Pols, Tromp & Plomp (1973) for men and Van Nierop, Pols & Plomp
// (1973) for women, tuned so that LPC on our own output lands on those means; consonant loci
// and frication spectra by place after Stevens (1998) and Klatt (1980).

struct F3 {
  float f1, f2, f3;
};

PhoneTarget Base(F3 f, float f4, float f5) {
  PhoneTarget t{};
  t.formant[0] = f.f1;
  t.formant[1] = f.f2;
  t.formant[2] = f.f3;
  t.formant[3] = f4;
  t.formant[4] = f5;
  const float bandwidths[FormantCount] = {70, 90, 140, 200, 200};
  for (int i = 0; i < FormantCount; ++i)
    t.bandwidth[i] = bandwidths[i];
  t.nasalPole = t.nasalZero = 270;
  t.f6 = 6000;
  return t;
}

PhoneTarget Durations(PhoneTarget t, int inherentMs, int minimumMs) {
  t.inherentMs = static_cast<uint16_t>(inherentMs);
  t.minimumMs = static_cast<uint16_t>(minimumMs);
  return t;
}

PhoneTarget Vowel(F3 man, F3 woman, int inherentMs, int minimumMs, float voicing = 60) {
  PhoneTarget t = Base(man, 3350, 4200);
  t.female[0] = woman.f1;
  t.female[1] = woman.f2;
  t.female[2] = woman.f3;
  t.voicing = voicing;
  // Narrow F1 for close vowels, as measured.
  t.bandwidth[0] = man.f1 < 400 ? 55 : 75;
  // F3-F5 about as narrow as measured in vowels, so that they stand about 28 dB below F1
  // (Peterson & Barney) rather than fading into the slope above F2.
  t.bandwidth[2] = 100;
  t.bandwidth[3] = 120;
  t.bandwidth[4] = 150;
  return Durations(t, inherentMs, minimumMs);
}

PhoneTarget Diphthong(F3 start, F3 end, int inherentMs, int minimumMs) {
  PhoneTarget t = Vowel(start, {0, 0, 0}, inherentMs, minimumMs);
  t.offglide[0] = end.f1;
  t.offglide[1] = end.f2;
  t.offglide[2] = end.f3;
  return t;
}

struct Spectrum {
  float a2, a3, a4, a5, a6, bypass, f6;
};

PhoneTarget Obstruent(F3 locus, float k, Spectrum s) {
  PhoneTarget t = Base(locus, 3400, 4300);
  t.locusWeight = k;
  t.parallel[0] = s.a2;
  t.parallel[1] = s.a3;
  t.parallel[2] = s.a4;
  t.parallel[3] = s.a5;
  t.parallel[4] = s.a6;
  t.bypass = s.bypass;
  t.f6 = s.f6;
  t.bandwidth[0] = 150; // a constricted tract: F1 low and damped
  return t;
}

PhoneTarget Plosive(F3 locus, float k, Spectrum s, bool voiced, float burst, float aspiration,
                    float burstMs, float releaseMs, int inherentMs, int minimumMs) {
  PhoneTarget t = Obstruent(locus, k, s);
  t.voicing = voiced ? 46 : 0; // the voice bar of a voiced closure
  t.frication = burst;
  t.aspiration = aspiration;
  t.burstMs = burstMs;
  t.releaseMs = releaseMs;
  return Durations(t, inherentMs, minimumMs);
}

PhoneTarget Fricative(F3 locus, float k, Spectrum s, float voicing, float frication, int inherentMs,
                      int minimumMs) {
  PhoneTarget t = Obstruent(locus, k, s);
  t.voicing = voicing;
  t.frication = frication;
  return Durations(t, inherentMs, minimumMs);
}

PhoneTarget Sonorant(F3 f, float k, float voicing, int inherentMs, int minimumMs) {
  PhoneTarget t = Base(f, 3300, 4200);
  t.locusWeight = k;
  t.voicing = voicing;
  t.bandwidth[1] = 120;
  t.bandwidth[2] = 200;
  return Durations(t, inherentMs, minimumMs);
}

PhoneTarget Nasal(F3 f, float zero, int inherentMs, int minimumMs) {
  PhoneTarget t = Sonorant(f, 0.3f, 52, inherentMs, minimumMs);
  // The murmur: a low resonance, broad for the nasal cavity's soft walls and some 8 dB under a
  // vowel's voicing (a narrower, louder one gave nasals half the read text's energy at 250-315
  // Hz), the upper formants damped more, and the zero of the closed mouth cavity by place.
  t.bandwidth[0] = 130;
  t.bandwidth[1] = 250;
  t.bandwidth[2] = 300;
  t.nasalPole = 320;
  t.nasalZero = zero;
  return t;
}

PhoneTarget Pause() {
  PhoneTarget t = Base({500, 1500, 2500}, 3500, 4500);
  return Durations(t, 200, 80);
}

using Ph = Phoneme;

// Frication by place (Stevens 1998; centres of gravity after Jongman, Wayland & Wong 2000): s
// from 4.5 to 8 kHz about 6 kHz (its top resonance kept under the middle one, or a man's s
// fills the 6.3 kHz band of read text), sh a third lower and louder, f flat and weak. A voiced
// fricative's airflow is smaller: its noise is weaker and lies lower, under the voice.
//                              A2  A3  A4  A5  A6  AB   F6
constexpr Spectrum Labial{0, 0, 0, 0, 0, 54, 6000};
constexpr Spectrum LabioDental{0, 0, 0, 42, 36, 46, 6000};
constexpr Spectrum Alveolar{0, 0, 50, 54, 48, 0, 4800};
constexpr Spectrum Sibilant{0, 0, 38, 53, 52, 0, 7000};
constexpr Spectrum VoicedSibilant{0, 0, 40, 50, 44, 0, 5200};
constexpr Spectrum PostAlveolar{0, 50, 58, 56, 46, 0, 5500};
constexpr Spectrum Velar{52, 58, 44, 0, 0, 0, 6000};
constexpr Spectrum VelarFricative{56, 56, 50, 36, 0, 0, 6000};
constexpr Spectrum NoFrication{0, 0, 0, 0, 0, 0, 6000};

std::array<PhoneTarget, PhonemeCount> BuildTable() {
  std::array<PhoneTarget, PhonemeCount> t{};
  auto set = [&t](Ph p, const PhoneTarget &row) { t[static_cast<size_t>(p)] = row; };

  set(Ph::Pause, Pause());
  // Short vowels, then schwa.
  set(Ph::I, Vowel({388, 2003, 2571}, {465, 2262, 2840}, 85, 50));
  set(Ph::E, Vowel({583, 1725, 2471}, {669, 1905, 2788}, 90, 55));
  set(Ph::A, Vowel({679, 1051, 2619}, {762, 1117, 2860}, 95, 60));
  set(Ph::O, Vowel({523, 866, 2692}, {578, 934, 2852}, 90, 55));
  set(Ph::Y, Vowel({438, 1498, 2354}, {490, 1688, 2568}, 85, 50));
  set(Ph::Schwa, Vowel({470, 1450, 2450}, {0, 0, 0}, 55, 30, 56));
  // Long vowels; i, y and u are tense but short in Dutch.
  set(Ph::Ii, Vowel({294, 2208, 2766}, {282, 2510, 3046}, 110, 65));
  set(Ph::Yy, Vowel({305, 1730, 2208}, {285, 1832, 2520}, 110, 65));
  set(Ph::Uu, Vowel({339, 810, 2323}, {310, 842, 2746}, 110, 65));
  set(Ph::Aa, Vowel({795, 1301, 2565}, {986, 1443, 2778}, 180, 100));
  set(Ph::Ee, Vowel({407, 2017, 2554}, {472, 2352, 2896}, 170, 95));
  set(Ph::Eu, Vowel({443, 1497, 2260}, {476, 1690, 2512}, 170, 95));
  set(Ph::Oo, Vowel({487, 911, 2481}, {506, 961, 2608}, 170, 95));
  // Diphthongs: from an open start to a close end.
  set(Ph::Ei, Diphthong({580, 1720, 2500}, {360, 2080, 2650}, 190, 110));
  set(Ph::Ui, Diphthong({540, 1420, 2300}, {340, 1680, 2250}, 190, 110));
  set(Ph::Au, Diphthong({660, 1120, 2450}, {400, 860, 2400}, 190, 110));
  // Long vowels of loanwords.
  set(Ph::EE, Vowel({583, 1760, 2500}, {669, 1950, 2800}, 190, 110));
  set(Ph::OE, Vowel({520, 1450, 2330}, {560, 1640, 2550}, 190, 110));
  set(Ph::OO, Vowel({540, 880, 2650}, {600, 950, 2850}, 190, 110));
  // Plosives: locus, k, burst spectrum, voiced, burst AF, aspiration AH, burst ms, release ms.
  // Dutch p t k are unaspirated: a release of 9-25 ms, the voice onset short-lag (Lisker &
  // Abramson 1964); b d g voiced through the closure.
  set(Ph::P, Plosive({250, 900, 2200}, 0.75f, Labial, false, 58, 50, 5, 10, 85, 50));
  set(Ph::B, Plosive({250, 900, 2200}, 0.75f, Labial, true, 52, 0, 4, 5, 75, 45));
  set(Ph::T, Plosive({250, 1750, 2700}, 0.45f, Alveolar, false, 59, 52, 7, 9, 80, 50));
  set(Ph::D, Plosive({250, 1750, 2700}, 0.45f, Alveolar, true, 50, 0, 5, 6, 70, 45));
  set(Ph::K, Plosive({250, 2250, 2450}, 0.7f, Velar, false, 62, 54, 10, 25, 90, 55));
  set(Ph::G, Plosive({250, 2250, 2450}, 0.7f, Velar, true, 57, 0, 7, 8, 75, 45));
  // Fricatives: locus, k, spectrum, AV, AF.
  set(Ph::F, Fricative({300, 1100, 2300}, 0.75f, LabioDental, 0, 52, 100, 60));
  set(Ph::V, Fricative({300, 1100, 2300}, 0.75f, LabioDental, 50, 32, 80, 50));
  set(Ph::S, Fricative({300, 1700, 2700}, 0.45f, Sibilant, 0, 55, 110, 65));
  set(Ph::Z, Fricative({300, 1700, 2700}, 0.45f, VoicedSibilant, 50, 46, 85, 55));
  set(Ph::Sh, Fricative({300, 1900, 2400}, 0.5f, PostAlveolar, 0, 55.5f, 115, 70));
  set(Ph::Zh, Fricative({300, 1900, 2400}, 0.5f, PostAlveolar, 50, 52, 90, 55));
  set(Ph::X, Fricative({350, 1400, 2400}, 0.6f, VelarFricative, 0, 63, 110, 70));
  set(Ph::Gh, Fricative({350, 1400, 2400}, 0.6f, VelarFricative, 48, 53, 85, 55));
  // h: aspiration through the next vowel's own formants, F1 damped.
  PhoneTarget h = Fricative({500, 1500, 2500}, 1.0f, NoFrication, 0, 0, 65, 40);
  h.aspiration = 53;
  h.bandwidth[0] = 300;
  set(Ph::H, h);
  // Sonorants: formants, k, AV.
  set(Ph::M, Nasal({260, 1000, 2200}, 1000, 75, 45));
  set(Ph::N, Nasal({260, 1500, 2600}, 1600, 65, 40));
  set(Ph::Ng, Nasal({260, 2000, 2600}, 3000, 80, 50));
  set(Ph::L, Sonorant({360, 1050, 2600}, 0.35f, 56, 65, 40));
  set(Ph::R, Sonorant({430, 1350, 2450}, 0.4f, 56, 60, 35));
  set(Ph::W, Sonorant({330, 1150, 2250}, 0.5f, 56, 60, 35));
  set(Ph::J, Sonorant({270, 2150, 2900}, 0.3f, 56, 60, 35));
  return t;
}

const std::array<PhoneTarget, PhonemeCount> &Table() {
  static const std::array<PhoneTarget, PhonemeCount> table = BuildTable();
  return table;
}

} // namespace

const PhoneTarget &Target(Phoneme phoneme) { return Table()[static_cast<size_t>(phoneme)]; }

int InherentDuration(Phoneme phoneme) { return Target(phoneme).inherentMs; }
int MinimumDuration(Phoneme phoneme) { return Target(phoneme).minimumMs; }

} // namespace vocanto

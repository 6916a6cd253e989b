// What a raw output file sounds like, measured simply: 16-bit signed little-endian mono samples
// at 22050 Hz, their length, loudness, median pitch and spectral centroid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

constexpr int kSampleRate = 22050;

std::vector<int16_t> SamplesOf(const std::string &rawBytes);

struct AudioFigures {
  double seconds = 0;
  double rms = 0;         // of the whole file, full scale 32768
  double medianPitch = 0; // Hz over the voiced frames; 0 when none is voiced
  double voicedShare = 0; // voiced frames / frames loud enough to judge
  double centroid = 0;    // Hz: the mean spectral centroid of the loud frames
};

AudioFigures Measure(const std::vector<int16_t> &samples);
std::string Describe(const AudioFigures &figures);

} // namespace e2e

#include "SpeechAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace e2e {
namespace {

constexpr size_t kFrame = 1024; // about 46 ms
constexpr size_t kHop = 256;
// Pitch between 60 and 450 Hz: any adult voice, none of the formants' short periods.
constexpr size_t kShortestPeriod = kSampleRate / 450;
constexpr size_t kLongestPeriod = kSampleRate / 60;
// A frame is voiced when it repeats itself this well after one period.
constexpr double kVoicedCorrelation = 0.6;

double FrameEnergy(const int16_t *frame, size_t length) {
  double sum = 0;
  for (size_t i = 0; i < length; ++i)
    sum += double(frame[i]) * frame[i];
  return sum;
}

// The frame's period by normalised autocorrelation over a window of fixed length (so that
// longer lags are not penalised); the first lag close to the best one, which keeps a double
// period from winning. 0 when the frame does not repeat.
double FramePitch(const int16_t *frame) {
  constexpr size_t window = kFrame - kLongestPeriod;
  std::vector<double> correlation(kLongestPeriod + 1, 0);
  const double energy0 = FrameEnergy(frame, window);
  double best = 0;
  for (size_t lag = kShortestPeriod; lag <= kLongestPeriod; ++lag) {
    double sum = 0;
    for (size_t i = 0; i < window; ++i)
      sum += double(frame[i]) * frame[i + lag];
    const double energyLag = FrameEnergy(frame + lag, window);
    correlation[lag] = energy0 > 0 && energyLag > 0 ? sum / std::sqrt(energy0 * energyLag) : 0;
    best = std::max(best, correlation[lag]);
  }
  if (best < kVoicedCorrelation)
    return 0;
  for (size_t lag = kShortestPeriod; lag <= kLongestPeriod; ++lag) {
    const bool peak = lag == kLongestPeriod || correlation[lag] >= correlation[lag + 1];
    if (correlation[lag] >= 0.9 * best && peak)
      return double(kSampleRate) / double(lag);
  }
  return 0;
}

// Mean frequency weighted by the power spectrum, from a plain DFT of a Hann-windowed frame.
double FrameCentroid(const int16_t *frame) {
  constexpr size_t length = 512;
  const double pi = std::acos(-1.0);
  std::vector<double> windowed(length), cosine(length), sine(length);
  for (size_t i = 0; i < length; ++i) {
    windowed[i] = (0.5 - 0.5 * std::cos(2 * pi * double(i) / double(length))) * frame[i];
    cosine[i] = std::cos(2 * pi * double(i) / double(length));
    sine[i] = std::sin(2 * pi * double(i) / double(length));
  }
  double weighted = 0, total = 0;
  for (size_t bin = 1; bin < length / 2; ++bin) {
    double re = 0, im = 0;
    for (size_t i = 0, phase = 0; i < length; ++i, phase = (phase + bin) % length) {
      re += windowed[i] * cosine[phase];
      im -= windowed[i] * sine[phase];
    }
    const double power = re * re + im * im;
    weighted += power * double(bin) * kSampleRate / double(length);
    total += power;
  }
  return total > 0 ? weighted / total : 0;
}

double MedianOf(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

std::vector<int16_t> SamplesOf(const std::string &rawBytes) {
  std::vector<int16_t> samples(rawBytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(static_cast<unsigned char>(rawBytes[2 * i]) |
                                      static_cast<unsigned char>(rawBytes[2 * i + 1]) << 8);
  return samples;
}

AudioFigures Measure(const std::vector<int16_t> &samples) {
  AudioFigures figures;
  figures.seconds = double(samples.size()) / kSampleRate;
  if (samples.empty())
    return figures;
  figures.rms = std::sqrt(FrameEnergy(samples.data(), samples.size()) / double(samples.size()));

  // Frames loud enough to judge: within 20 dB of the file's loudness.
  std::vector<double> pitches, centroids;
  size_t loudFrames = 0;
  for (size_t at = 0; at + kFrame <= samples.size(); at += kHop) {
    const double frameRms = std::sqrt(FrameEnergy(&samples[at], kFrame) / double(kFrame));
    if (frameRms < 0.1 * figures.rms)
      continue;
    ++loudFrames;
    centroids.push_back(FrameCentroid(&samples[at]));
    if (const double pitch = FramePitch(&samples[at]); pitch > 0)
      pitches.push_back(pitch);
  }
  figures.medianPitch = MedianOf(pitches);
  figures.voicedShare = loudFrames ? double(pitches.size()) / double(loudFrames) : 0;
  double sum = 0;
  for (double centroid : centroids)
    sum += centroid;
  figures.centroid = centroids.empty() ? 0 : sum / double(centroids.size());
  return figures;
}

std::string Describe(const AudioFigures &figures) {
  char line[200];
  std::snprintf(line, sizeof line,
                "%.2f s, RMS %.0f, median pitch %.0f Hz (%.0f%% voiced), centroid %.0f Hz",
                figures.seconds, figures.rms, figures.medianPitch, 100 * figures.voicedShare,
                figures.centroid);
  return line;
}

} // namespace e2e

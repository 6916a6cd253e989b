/*
 * Writes and checks a fixed 44-byte WAV header and converts samples to bytes. Numbers pass through
 * the Put and Get helpers, which shift bytes into place, so the result does not depend on the
 * machine's byte order. Reader and writer share the same offsets.
 */
#include "vocanto/core/Wav.h"

#include "vocanto/core/Speech.h"

#include <cstring>

namespace vocanto {

namespace {

constexpr uint16_t Channels = 1;
constexpr uint16_t BitsPerSample = 16;
constexpr uint16_t BlockAlign = Channels * BitsPerSample / 8;

void Put16(uint8_t *at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t *at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint16_t Get16(const uint8_t *at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

uint32_t Get32(const uint8_t *at) {
  // Widening before the shift matters: a top byte of 0x80 or more shifted by 24 would not fit a
  // signed int.
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

} // namespace

std::array<uint8_t, WavHeaderSize> WavHeader(uint32_t sampleCount) {
  // Sizes saturate rather than wrap: a RIFF file cannot describe more than 4 GB.
  const uint64_t dataBytes = static_cast<uint64_t>(sampleCount) * BlockAlign;
  // 36 is the header without its first 8 bytes, which the RIFF size leaves out. 22050 samples give
  // 44100 and 44136; from 2147483630 samples on, both sizes saturate.
  const uint32_t dataSize = sampleCount == UnknownLength || dataBytes > 0xFFFFFFFFu - 36
                                ? UnknownLength
                                : static_cast<uint32_t>(dataBytes);
  const uint32_t riffSize = dataSize == UnknownLength ? UnknownLength : dataSize + 36;

  std::array<uint8_t, WavHeaderSize> h{};
  std::memcpy(&h[0], "RIFF", 4);
  Put32(&h[4], riffSize);
  std::memcpy(&h[8], "WAVE", 4);
  std::memcpy(&h[12], "fmt ", 4);
  Put32(&h[16], 16); // size of the format chunk
  Put16(&h[20], 1);  // PCM
  Put16(&h[22], Channels);
  Put32(&h[24], SampleRate);
  Put32(&h[28], SampleRate * BlockAlign);
  Put16(&h[32], BlockAlign);
  Put16(&h[34], BitsPerSample);
  std::memcpy(&h[36], "data", 4);
  Put32(&h[40], dataSize);
  return h;
}

void AppendPcm(const int16_t *samples, size_t count, std::vector<uint8_t> &bytes) {
  const size_t start = bytes.size();
  bytes.resize(start + count * 2);
  for (size_t i = 0; i < count; ++i)
    Put16(&bytes[start + 2 * i], static_cast<uint16_t>(samples[i]));
}

bool ReadWavHeader(const uint8_t *bytes, size_t size, WavFormat &format) {
  // The size test comes first, so the reads below stay inside the buffer. A file with another
  // chunk before data is refused.
  if (size < WavHeaderSize || std::memcmp(bytes, "RIFF", 4) != 0 ||
      std::memcmp(bytes + 8, "WAVE", 4) != 0 || std::memcmp(bytes + 12, "fmt ", 4) != 0 ||
      std::memcmp(bytes + 36, "data", 4) != 0)
    return false;
  if (Get16(bytes + 20) != 1 || Get16(bytes + 22) != Channels ||
      Get32(bytes + 24) != static_cast<uint32_t>(SampleRate) || Get16(bytes + 34) != BitsPerSample)
    return false;
  // A header written with UnknownLength reads back as 2147483647 samples, not as UnknownLength.
  format.sampleCount = Get32(bytes + 40) / BlockAlign;
  return true;
}

} // namespace vocanto

// The WAV container of the engine's audio: 16-bit PCM, mono, 22050 Hz, little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vocanto {

constexpr size_t WavHeaderSize = 44;

// The 44-byte RIFF header of a file holding sampleCount samples. A stream whose length is not
// known when the header is written may give UnknownLength: the sizes then read as the largest
// values a RIFF file can hold, which players take as "to the end of the stream".
constexpr uint32_t UnknownLength = 0xFFFFFFFFu;
std::array<uint8_t, WavHeaderSize> WavHeader(uint32_t sampleCount);

// Appends the samples to bytes in little-endian order, whatever the machine's order.
void AppendPcm(const int16_t *samples, size_t count, std::vector<uint8_t> &bytes);

// The header's facts, for checking a file: nothing when it is not our format.
struct WavFormat {
  uint32_t sampleCount = 0; // from the data chunk's size
};
bool ReadWavHeader(const uint8_t *bytes, size_t size, WavFormat &format);

} // namespace vocanto

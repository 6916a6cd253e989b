/*
 * Checks the WAV header byte by byte and by reading it back, and the byte order of the samples.
 * WavHeader and ReadWavHeader are tested as a pair: one builds a header from a sample count, the
 * other recovers the count or refuses the header.
 */
#include "vocanto/core/Wav.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vocanto;

TEST(Wav, HeaderOfOneSecond) {
  // 22050 samples: 44100 data bytes (0xAC44), RIFF size 44136 (0xAC68), byte rate 44100.
  const uint8_t expected[WavHeaderSize] = {
      'R', 'I', 'F', 'F', 0x68, 0xAC, 0,   0,   'W', 'A',  'V',  'E',  'f', 'm',  't',
      ' ', 16,  0,   0,   0,    1,    0,   1,   0,   0x22, 0x56, 0,    0,   0x44, 0xAC,
      0,   0,   2,   0,   16,   0,    'd', 'a', 't', 'a',  0x44, 0xAC, 0,   0};
  const auto header = WavHeader(22050);
  EXPECT_EQ(std::memcmp(header.data(), expected, WavHeaderSize), 0);

  WavFormat format;
  ASSERT_TRUE(ReadWavHeader(header.data(), header.size(), format));
  EXPECT_EQ(format.sampleCount, 22050u);
}

TEST(Wav, SizesSaturateInsteadOfWrapping) {
  WavFormat format;
  // At two bytes a sample, 0x80000000 samples need 2^32 bytes, which would wrap to 0 in a 32-bit
  // size field.
  for (uint32_t count : {UnknownLength, 0x80000000u}) {
    const auto header = WavHeader(count);
    ASSERT_TRUE(ReadWavHeader(header.data(), header.size(), format));
    EXPECT_EQ(format.sampleCount, UnknownLength / 2) << count;
    // The AND is 0xFF only if all four bytes are, so the RIFF size must be at its maximum too.
    EXPECT_EQ(header[4] & header[5] & header[6] & header[7], 0xFF) << "RIFF size " << count;
  }
}

TEST(Wav, SamplesAreLittleEndianAndOtherFormatsAreRefused) {
  const int16_t samples[] = {1, -2, 0x1234};
  std::vector<uint8_t> bytes;
  AppendPcm(samples, 3, bytes);
  // As 16 bits, -2 is 0xFFFE, so its low byte FE comes first.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x01, 0x00, 0xFE, 0xFF, 0x34, 0x12}));

  WavFormat format;
  for (size_t offset : {0, 8, 20, 22, 24, 34, 36}) { // RIFF, WAVE, PCM, mono, rate, bits, data
    auto header = WavHeader(100);
    // One flipped bit is enough to spoil each field: the channel count goes from 1 to 0, the
    // sample width from 16 to 17 bits.
    header[offset] ^= 0x01;
    EXPECT_FALSE(ReadWavHeader(header.data(), header.size(), format)) << "byte " << offset;
  }
  const auto header = WavHeader(100);
  EXPECT_FALSE(ReadWavHeader(header.data(), WavHeaderSize - 1, format)) << "too short";
}

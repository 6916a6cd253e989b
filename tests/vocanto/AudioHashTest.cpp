// The exact audio of every voice on one paragraph, as a hash. A change that means to
// leave the sound alone (moving code, a refactoring) must keep these; a change that
// means to alter the sound updates them, and says so.
#include "vocanto/core/Channel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace vocanto;

namespace {

const char Paragraph[] = "Goedemorgen, hoe gaat het? Het is 12:30 en de zon schijnt vandaag "
                         "over het hele land.\r\nWaar woon je? Op 7 mei 2019 kocht ik 3,5 kilo "
                         "appels, peren en bananen.";

// FNV-1a over the samples' little-endian bytes, with their count.
struct Fingerprint {
  uint64_t hash = 14695981039346656037ull;
  uint64_t samples = 0;
  void Add(int16_t sample) {
    const auto bits = static_cast<uint16_t>(sample);
    for (const uint8_t byte : {static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>(bits >> 8)}) {
      hash ^= byte;
      hash *= 1099511628211ull;
    }
    ++samples;
  }
};

Fingerprint Speak(const VoiceSpec &voice) {
  Channel channel(voice, ChannelSettings{});
  channel.SetText(Paragraph, sizeof Paragraph - 1);
  Fingerprint print;
  Block block;
  while (channel.NextBlock(block))
    for (uint32_t i = 0; i < block.size; ++i)
      print.Add(block.samples[i]);
  return print;
}

struct Expected {
  const char *voice;
  uint64_t samples;
  uint64_t hash;
};

} // namespace

TEST(AudioHash, EveryVoiceSaysTheParagraphBitForBitAsBefore) {
  const Expected table[] = {
      {"Femke", 321582, 0x5610181fe59e080full},
      {"Sanne", 328148, 0x2be03d3ed9753832ull},
      {"Daan", 321582, 0x0d293aa4cf21b27eull},
      {"Joost", 328148, 0x9b4ec2a9edea2cbfull},
  };
  for (const Expected &expected : table) {
    const VoiceSpec *voice = FindVoice(expected.voice);
    ASSERT_NE(voice, nullptr) << expected.voice;
    const Fingerprint print = Speak(*voice);
    EXPECT_EQ(print.samples, expected.samples) << expected.voice;
    EXPECT_EQ(print.hash, expected.hash) << expected.voice << " 0x" << std::hex << print.hash;
  }
}

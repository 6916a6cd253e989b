/*
 * Checks how four voice slots are numbered when an engine reports a given count of voices, and how
 * a caption is cut out of a character buffer by the returned length and the first NUL.
 */
#include "app/VoiceNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

std::array<uint32_t, 4> VoicesFor(uint32_t count) {
  std::array<uint32_t, 4> voices{};
  // Slots count from 0 but voice numbers from 1, wrapping at the count: with 3 voices, slot 3 gets
  // voice 1 again.
  for (uint32_t k = 0; k < 4; ++k)
    voices[k] = VoiceNames::VoiceNumber(k, count);
  return voices;
}

TEST(VoiceNumberTest, RepeatsVoicesWhenTheEngineHasFewerThanFour) {
  using V = std::array<uint32_t, 4>;
  EXPECT_EQ(VoicesFor(1), (V{1, 1, 1, 1}));
  EXPECT_EQ(VoicesFor(2), (V{1, 2, 1, 2}));
  EXPECT_EQ(VoicesFor(3), (V{1, 2, 3, 1}));
  EXPECT_EQ(VoicesFor(4), (V{1, 2, 3, 4}));
  EXPECT_EQ(VoicesFor(17), (V{1, 2, 3, 4}));
  // A count with its top bit set is a large unsigned count, not a negative one.
  EXPECT_EQ(VoicesFor(0x80000000u), (V{1, 2, 3, 4}));
  EXPECT_EQ(VoicesFor(0xFFFFFFFFu), (V{1, 2, 3, 4}));
}

VoiceNames::Buffer BufferHolding(const char *bytes, size_t size) {
  VoiceNames::Buffer buffer;
  std::memcpy(buffer.Chars, bytes, size);
  return buffer;
}

TEST(CaptionTest, EndsAtTheReturnedLengthOrTheFirstNulWhicheverComesFirst) {
  // The NUL sits at index 4, so lengths 4 and 60 both give "Anna", while 2 cuts before it.
  const auto buffer = BufferHolding("Anna\0xyz", 8);
  EXPECT_EQ(VoiceNames::CaptionFromBuffer(buffer, 4), "Anna");
  EXPECT_EQ(VoiceNames::CaptionFromBuffer(buffer, 2), "An");
  EXPECT_EQ(VoiceNames::CaptionFromBuffer(buffer, 60), "Anna");
  EXPECT_EQ(VoiceNames::CaptionFromBuffer(buffer, 0), "");
  EXPECT_EQ(VoiceNames::CaptionFromBuffer(buffer, -5), "");
}

TEST(CaptionTest, NeverExceedsTheCapacityBecauseTheLastCharacterIsNul) {
  VoiceNames::Buffer buffer;
  std::memset(buffer.Chars, 'x', VoiceNames::Capacity);
  // Chars has room for this NUL after Capacity characters; it stops the length of 1000.
  buffer.Chars[VoiceNames::Capacity] = '\0';
  EXPECT_EQ(VoiceNames::CaptionFromBuffer(buffer, 1000).size(), VoiceNames::Capacity);
}

} // namespace

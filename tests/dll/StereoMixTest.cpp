// The stereo the sound device gets: the balance turns the far side down, never the near one.
#include "vocanto/dll/StereoMix.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StereoMixTest, TheBalanceMovesTheLevelFromOneSideToTheOther) {
  // The samples cover both int16_t extremes and -1, where truncation shows.
  const std::vector<int16_t> mono = {32767, -32768, 1000, -1};
  struct Case {
    float balance;
    float left, right;
  } cases[] = {{0.0f, 1.0f, 1.0f},    {-1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {0.5f, 0.5f, 1.0f},
               {-0.25f, 1.0f, 0.75f}, {7.0f, 0.0f, 1.0f},  {-7.0f, 1.0f, 0.0f}};
  for (const Case &c : cases) {
    // The buffer has one sample more than the pairs need; its 0x5555 must survive.
    std::vector<int16_t> stereo(2 * mono.size() + 1, 0x5555);
    vocanto::dll::MixToStereo(mono.data(), mono.size(), c.balance, stereo.data());
    for (size_t k = 0; k < mono.size(); ++k) {
      // The cast truncates toward zero: at level 0.5, 32767 becomes 16383 and -1 becomes 0.
      // Balances beyond 1 or -1 are expected to act as those limits.
      EXPECT_EQ(stereo[2 * k], static_cast<int16_t>(mono[k] * c.left)) << c.balance << " " << k;
      EXPECT_EQ(stereo[2 * k + 1], static_cast<int16_t>(mono[k] * c.right))
          << c.balance << " " << k;
    }
    EXPECT_EQ(stereo.back(), 0x5555) << "nothing written past the pairs";
  }
}

} // namespace

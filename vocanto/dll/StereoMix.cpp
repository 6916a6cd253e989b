/*
 * Scales each mono sample by one fixed factor per side and writes the pair left first.
 */
#include "vocanto/dll/StereoMix.h"

#include <algorithm>

namespace vocanto::dll {

void MixToStereo(const int16_t *mono, size_t count, float balance, int16_t *stereo) {
  balance = std::clamp(balance, -1.0f, 1.0f);
  // Balance 0.5 gives left 0.5 and right 1, so 1000 becomes 500 and 1000. No factor exceeds 1, so
  // nothing overflows.
  const float left = balance > 0 ? 1.0f - balance : 1.0f;
  const float right = balance < 0 ? 1.0f + balance : 1.0f;
  for (size_t k = 0; k < count; ++k) {
    stereo[2 * k] = static_cast<int16_t>(mono[k] * left);
    stereo[2 * k + 1] = static_cast<int16_t>(mono[k] * right);
  }
}

} // namespace vocanto::dll

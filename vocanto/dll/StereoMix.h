// Mono samples to the interleaved left-right pairs of a stereo device, the balance moving the
// level from one side to the other.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vocanto::dll {

// balance -1 (left only) .. 0 (both at full level) .. 1 (right only): the far side is turned
// down, the near one stays. stereo holds 2 * count samples.
void MixToStereo(const int16_t *mono, size_t count, float balance, int16_t *stereo);

} // namespace vocanto::dll

// A fast white-noise generator of one channel (xorshift32): the same seed gives the same noise,
// and no two channels share state.
#pragma once

#include <cstdint>

namespace vocanto {

class Noise {
public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}

  // Uniform in [-1, 1).
  float Uniform() {
    Step();
    return static_cast<float>(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
  }

  // Sum of two uniforms: triangular in [-2, 2), closer to the Gaussian of turbulence, no sqrt.
  // The two are the halves of one draw, which is all the resolution audio noise needs.
  float Next() {
    Step();
    const int32_t low = static_cast<int16_t>(state_ & 0xFFFFu);
    const int32_t high = static_cast<int16_t>(state_ >> 16);
    return static_cast<float>(low + high) * (1.0f / 32768.0f);
  }

private:
  void Step() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
  }

  uint32_t state_;
};

} // namespace vocanto

// Where the speaker's audio goes: 16-bit mono samples at the engine's rate.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vocanto::speechd {

class AudioSink {
public:
  virtual ~AudioSink() = default;
  // Queues the samples for playing; blocks while the queue is full. False when the sound
  // system is gone.
  virtual bool Write(const int16_t *samples, size_t count) = 0;
  // How long until what is queued has been played, in milliseconds.
  virtual uint32_t QueuedMs() = 0;
  // Drops what is queued and not yet played.
  virtual void Discard() = 0;
  // Plays what is queued and returns once it has been played.
  virtual void Drain() = 0;
};

} // namespace vocanto::speechd

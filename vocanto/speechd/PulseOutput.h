// The user's sound system through PulseAudio's simple API (PipeWire serves it too): a
// playback stream to the default output with a short queue, so that a stop is heard at once.
#pragma once

#include "vocanto/speechd/AudioSink.h"

#include <memory>
#include <string>

struct pa_simple;

namespace vocanto::speechd {

class PulseOutput final : public AudioSink {
public:
  // Connects; null (and `error` says why) when there is no sound server. An empty device is
  // the default output.
  static std::unique_ptr<PulseOutput> Open(const std::string &device, std::string &error);
  ~PulseOutput() override;

  bool Write(const int16_t *samples, size_t count) override;
  uint32_t QueuedMs() override;
  void Discard() override;
  void Drain() override;

private:
  explicit PulseOutput(pa_simple *stream) : stream_(stream) {}
  pa_simple *stream_;
};

} // namespace vocanto::speechd

/*
 * Plays 16-bit mono samples through PulseAudio's simple API. Opening a stream gives an object that
 * holds it until destruction, and writing, latency, flushing and draining all work on that one
 * stream.
 */
#include "vocanto/speechd/PulseOutput.h"

#include "vocanto/core/Speech.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace vocanto::speechd {

namespace {
// The server's queue for us: short, for a quick stop, and long enough not to run dry.
constexpr uint32_t QueueMs = 40;
} // namespace

std::unique_ptr<PulseOutput> PulseOutput::Open(const std::string &device, std::string &error) {
  pa_sample_spec sampleFormat{};
  sampleFormat.format = PA_SAMPLE_S16LE;
  sampleFormat.rate = SampleRate;
  sampleFormat.channels = 1;
  pa_buffer_attr attr{};
  // Two bytes a sample for 40 ms: a rate of 16000 would give 1280 bytes.
  const uint32_t queueBytes = SampleRate * 2 * QueueMs / 1000;
  // The value -1 leaves a field to the server; only the target length is set here.
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.tlength = queueBytes;
  attr.prebuf = static_cast<uint32_t>(-1);
  attr.minreq = static_cast<uint32_t>(-1);
  attr.fragsize = static_cast<uint32_t>(-1);
  int code = 0;
  pa_simple *stream = pa_simple_new(nullptr, "Vocanto", PA_STREAM_PLAYBACK,
                                    device.empty() ? nullptr : device.c_str(), "speech",
                                    &sampleFormat, nullptr, &attr, &code);
  if (!stream) {
    error = pa_strerror(code);
    return nullptr;
  }
  return std::unique_ptr<PulseOutput>(new PulseOutput(stream));
}

PulseOutput::~PulseOutput() { pa_simple_free(stream_); }

bool PulseOutput::Write(const int16_t *samples, size_t count) {
  int code = 0;
  // The count is in samples but PulseAudio wants bytes; a negative result means failure.
  return pa_simple_write(stream_, samples, count * sizeof(int16_t), &code) == 0;
}

uint32_t PulseOutput::QueuedMs() {
  int code = 0;
  const pa_usec_t latency = pa_simple_get_latency(stream_, &code);
  // Latency comes in microseconds, with -1 for an error. That counts as nothing queued, or the
  // cast would yield a huge wait.
  return latency == static_cast<pa_usec_t>(-1) ? 0 : static_cast<uint32_t>(latency / 1000);
}

void PulseOutput::Discard() {
  int code = 0;
  pa_simple_flush(stream_, &code);
}

void PulseOutput::Drain() {
  int code = 0;
  pa_simple_drain(stream_, &code);
}

} // namespace vocanto::speechd

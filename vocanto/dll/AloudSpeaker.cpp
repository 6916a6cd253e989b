/*
 * Plays one speech at a time through waveOut. Start opens the device and hands it with the order
 * to a new thread; Play makes the channel there, keeps a small ring of buffers filled from it, and
 * closes the device at the end. Callers take turns by lock_, while the thread never takes it and
 * shares only the atomic flags and the event with them. That is why StopPlaying can join the
 * thread with the lock held.
 */
#include "vocanto/dll/AloudSpeaker.h"

#include "vocanto/dll/StereoMix.h"

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <vector>

namespace vocanto::dll {
namespace {

constexpr size_t FramesPerBuffer = 4096; // about 0.19 s
// Three buffers hold 12288 frames, about 0.56 s, so one can be refilled while the others sound.
constexpr size_t BufferCount = 3;

struct Buffer {
  std::vector<int16_t> samples = std::vector<int16_t>(FramesPerBuffer * 2); // left, right
  WAVEHDR header{};
  bool queued = false;
};

// The channel's blocks as stereo buffers.
class StereoSource {
public:
  StereoSource(Channel &channel, float balance) : channel_(channel), balance_(balance) {}

  // Fills up to FramesPerBuffer frames; the number filled, 0 at the text's end.
  size_t Fill(std::vector<int16_t> &stereo) {
    size_t frames = 0;
    while (frames < FramesPerBuffer) {
      // A block may straddle two buffers: with blocks of 3000 frames the first buffer takes 3000
      // and 1096, and used_ = 1096 leaves 1904 for the next Fill.
      if (used_ == block_.size) {
        if (!channel_.NextBlock(block_))
          break;
        used_ = 0;
      }
      const size_t take = std::min<size_t>(FramesPerBuffer - frames, block_.size - used_);
      MixToStereo(block_.samples + used_, take, balance_, stereo.data() + 2 * frames);
      frames += take;
      used_ += take;
    }
    return frames;
  }

private:
  Channel &channel_;
  float balance_;
  Block block_;
  size_t used_ = 0;
};

} // namespace

bool AloudSpeaker::Start(SpeechOrder order) {
  std::lock_guard<std::mutex> hold(lock_);
  // The old thread must be gone first, because it still uses device_, order_ and the event that
  // are replaced below.
  StopPlaying();
  if (waveOutGetNumDevs() == 0)
    return false;
  // Resets itself after one wait. Several buffers done before that wait give one signal, so Play
  // looks at every buffer each time it wakes.
  bufferDone_ = UniqueHandle(CreateEventA(nullptr, FALSE, FALSE, nullptr));
  if (!bufferDone_)
    return false;
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 2;
  format.nSamplesPerSec = SampleRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 4;
  format.nAvgBytesPerSec = SampleRate * 4;
  if (waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(bufferDone_.Get()), 0,
                  CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    device_ = nullptr;
    return false;
  }
  order_ = std::move(order);
  stop_ = false;
  finished_ = false;
  paused_ = false;
  thread_ = std::thread(&AloudSpeaker::Play, this);
  return true;
}

void AloudSpeaker::Play() {
  const std::unique_ptr<Channel> channel = order_.MakeChannel();
  StereoSource source(*channel, order_.settings.sound.balance);
  std::array<Buffer, BufferCount> buffers;
  bool textDone = false;
  while (!stop_) {
    bool anyQueued = false;
    for (Buffer &buffer : buffers) {
      if (buffer.queued && (buffer.header.dwFlags & WHDR_DONE)) {
        waveOutUnprepareHeader(device_, &buffer.header, sizeof buffer.header);
        buffer.queued = false;
      }
      if (!buffer.queued && !textDone) {
        const size_t frames = source.Fill(buffer.samples);
        if (frames == 0) {
          textDone = true;
        } else {
          // Clears the old WHDR_DONE flag, which would otherwise make the new sound look finished.
          buffer.header = WAVEHDR{};
          buffer.header.lpData = reinterpret_cast<LPSTR>(buffer.samples.data());
          buffer.header.dwBufferLength = static_cast<DWORD>(frames * 4);
          if (waveOutPrepareHeader(device_, &buffer.header, sizeof buffer.header) ==
                  MMSYSERR_NOERROR &&
              waveOutWrite(device_, &buffer.header, sizeof buffer.header) == MMSYSERR_NOERROR)
            buffer.queued = true;
          else
            textDone = true; // the device failed: end as at the text's end
        }
      }
      anyQueued = anyQueued || buffer.queued;
    }
    // The text's end alone is not enough: queued buffers must play out first.
    if (textDone && !anyQueued)
      break;
    WaitForSingleObject(bufferDone_.Get(), 100);
  }
  // Stopped or done: take every buffer back before the device goes.
  waveOutReset(device_);
  // The reset has returned the queued buffers, so they can be unprepared now, before they vanish
  // with this function's stack.
  for (Buffer &buffer : buffers)
    if (buffer.queued)
      waveOutUnprepareHeader(device_, &buffer.header, sizeof buffer.header);
  waveOutClose(device_);
  finished_ = true;
}

bool AloudSpeaker::Stop() {
  std::lock_guard<std::mutex> hold(lock_);
  return StopPlaying();
}

bool AloudSpeaker::StopPlaying() {
  if (!thread_.joinable())
    return false;
  // Read before stop_ is set, since a stopped thread sets finished_ too. A speech that ended by
  // itself is still joined, but gives false.
  const bool wasPlaying = !finished_;
  stop_ = true;
  // Wakes the thread at once instead of after its wait of up to 100 ms.
  SetEvent(bufferDone_.Get());
  thread_.join();
  return wasPlaying;
}

int AloudSpeaker::PauseResume() {
  std::lock_guard<std::mutex> hold(lock_);
  if (!Playing())
    return -1;
  // While paused the thread waits for its buffers, so it cannot finish meanwhile; should it end
  // between the check and the call, winmm refuses the closed handle with an error.
  if (paused_) {
    waveOutRestart(device_);
    paused_ = false;
    return 0;
  }
  waveOutPause(device_);
  paused_ = true;
  return 1;
}

} // namespace vocanto::dll

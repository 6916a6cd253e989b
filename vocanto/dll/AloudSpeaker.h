// Speaking aloud: one speech at a time through the default sound device (winmm's waveOut,
// stereo 16-bit 22050 Hz, so the balance applies), made and played on a thread of its own. Any
// thread may call it: the calls take turns.
#pragma once

#include "vocanto/dll/SpeechOrder.h"
#include "vocanto/dll/Win32Handles.h"

#include <windows.h>

#include <mmsystem.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace vocanto::dll {

class AloudSpeaker {
public:
  AloudSpeaker() = default;
  ~AloudSpeaker() { Stop(); }
  AloudSpeaker(const AloudSpeaker &) = delete;
  AloudSpeaker &operator=(const AloudSpeaker &) = delete;

  // Stops what is playing and starts the order. False (nothing playing then) when there is no
  // sound device or it cannot be opened.
  bool Start(SpeechOrder order);
  // Stops the speech and waits for its thread; true when one was still playing.
  bool Stop();
  // 1 paused now, 0 playing again, -1 nothing playing.
  int PauseResume();

private:
  bool StopPlaying(); // with lock_ held
  void Play();
  bool Playing() const { return thread_.joinable() && !finished_; }

  std::mutex lock_; // held by each call, never by the thread
  SpeechOrder order_;
  HWAVEOUT device_ = nullptr; // opened by Start, closed by the thread at its end
  UniqueHandle bufferDone_;   // signalled by the device whenever it is done with a buffer
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  bool paused_ = false;
};

} // namespace vocanto::dll

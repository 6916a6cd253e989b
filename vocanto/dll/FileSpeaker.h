// Speaking to a WAV file: one file at a time, made on a thread of its own. The audio goes into
// a part file beside the target, which replaces the target only once complete, so an aborted or
// failed write leaves no file of its own behind. Any thread may call it: the calls take turns.
#pragma once

#include "vocanto/dll/SpeechOrder.h"
#include "vocanto/dll/Win32Handles.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace vocanto::dll {

class FileSpeaker {
public:
  FileSpeaker() = default;
  ~FileSpeaker() { Abort(); }
  FileSpeaker(const FileSpeaker &) = delete;
  FileSpeaker &operator=(const FileSpeaker &) = delete;

  // Starts writing the order's audio to path; finished (may be null) is set when the write has
  // ended. False while a write is going on, or for an event handle that cannot be kept.
  bool Start(SpeechOrder order, std::string path, HANDLE finished);
  // Stops the write (its file is not written) and waits for the thread; true when it was still
  // going on.
  bool Abort();

  static std::string PartFileName(const std::string &path) { return path + ".part"; }

private:
  void Write();
  bool WriteAudio(HANDLE file); // false when aborted or a write failed

  std::mutex lock_; // held by each call, never by the thread
  SpeechOrder order_;
  std::string path_;
  UniqueHandle finished_; // our own duplicate of the caller's event
  std::thread thread_;
  std::atomic<bool> abort_{false};
  std::atomic<bool> aborted_{false}; // the write ended unwritten because it was aborted
  std::atomic<bool> done_{false};
};

} // namespace vocanto::dll

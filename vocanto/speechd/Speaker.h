// The speaking worker: a thread that renders one message at a time with the engine and plays
// it in small pieces, telling the server when it begins, reaches a mark and ends. A mark is
// told once the sound system has played up to it; a stop is heard within a piece's length and
// drops the marks not yet heard; a pause waits for the next mark.
#pragma once

#include "vocanto/speechd/AudioSink.h"
#include "vocanto/speechd/Link.h"
#include "vocanto/speechd/Settings.h"
#include "vocanto/speechd/Ssml.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vocanto::speechd {

struct Message {
  std::vector<Segment> segments;
  ModuleSettings settings;
  bool allPunctuation = false; // a single character: its sign named whatever the mode
  bool icon = false;           // a sound icon: a short tone, no speech
  std::string device;          // the sound system's output to play on; empty for its default
};

class Speaker {
public:
  // Opens the audio output (the device named, or the default for none) when it is first
  // needed, again after it failed or when another device is asked for; null when there is none.
  using OpenSink = std::function<std::unique_ptr<AudioSink>(const std::string &device)>;
  static constexpr uint32_t PieceSamples = 220; // 10 ms: how soon a stop is heard

  Speaker(Link &link, OpenSink openSink);
  ~Speaker();
  Speaker(const Speaker &) = delete;
  Speaker &operator=(const Speaker &) = delete;

  // These are called with the link's lock held (`held`).
  // False while another message is being spoken.
  bool Speak(Message message, std::unique_lock<std::mutex> &held);
  void Stop(std::unique_lock<std::mutex> &held);
  void Pause(std::unique_lock<std::mutex> &held);
  // Waits (for a short while at most) until a message being stopped has ended.
  void AwaitStopped(std::unique_lock<std::mutex> &held);

private:
  enum class Outcome { End, Stop, Pause };
  void Run();
  Outcome Play(const Message &message);
  // Writes a piece at a time; false once a stop is asked for (or the output fails).
  bool Write(const int16_t *samples, size_t count);
  void Begin();
  // The mark is told once what was written before it has been played. False when a pause
  // stops the message at this mark.
  bool ReachMark(const std::string &name);
  // Tells the marks that have been played by now (all of them when `all`).
  void TellPlayedMarks(bool all = false);
  // Returns once what is queued has been played; false when a stop came first.
  bool AwaitPlayed();

  Link &link_;
  OpenSink openSink_;
  std::unique_ptr<AudioSink> sink_; // only the worker touches it
  std::string sinkDevice_;          // the device sink_ plays on

  // Guarded by the link's lock.
  std::optional<Message> next_;
  bool busy_ = false; // from Speak until the message's last event is written
  bool quit_ = false;

  std::atomic<bool> stopAsked_{false}, pauseAsked_{false};
  // The worker's, for the message being spoken.
  bool begun_ = false;                                 // BEGIN written
  uint64_t written_ = 0;                               // samples handed to the sink
  std::deque<std::pair<uint64_t, std::string>> marks_; // not yet told: where, name

  std::thread thread_; // last: starts once everything above is ready
};

} // namespace vocanto::speechd

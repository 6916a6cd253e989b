// The line to the server: replies and events go out through here, one whole message at a
// time. Its lock also guards the speaker's state, so that an event never comes between a
// request and its reply and a message's end is never told after the next one is taken.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string_view>
#include <utility>

namespace vocanto::speechd {

class Link {
public:
  // `send` writes a whole reply or event to the server (and flushes it).
  explicit Link(std::function<void(std::string_view)> send) : send_(std::move(send)) {}

  std::mutex &Mutex() { return mutex_; }
  std::condition_variable &Changed() { return changed_; }

  // With the lock held.
  void WriteLocked(std::string_view text) { send_(text); }
  void Write(std::string_view text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    WriteLocked(text);
  }

private:
  std::function<void(std::string_view)> send_;
  std::mutex mutex_;
  std::condition_variable changed_;
};

} // namespace vocanto::speechd

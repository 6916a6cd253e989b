// The module's answers: each request of the server to its reply, the settings kept, messages
// handed to the speaker. Bad requests get the protocol's error and change nothing.
#pragma once

#include "vocanto/speechd/Protocol.h"
#include "vocanto/speechd/Settings.h"
#include "vocanto/speechd/Speaker.h"

#include <mutex>
#include <string>

namespace vocanto::speechd {

// What a message of the server is to the speaker: SPEAK's SSML, CHAR's character, KEY's key
// name, SOUND_ICON's icon. No segments for an empty text.
Message MessageOf(const Request &request, const ModuleSettings &settings);

class Module {
public:
  Module(Link &link, Speaker &speaker)
      : link_(link), speaker_(speaker), held_(link.Mutex(), std::defer_lock) {}

  // One line from the server (without its line feed); the replies go out on the link.
  void Feed(std::string_view line);
  bool Quitting() const { return quitting_; }

private:
  // The reply to a whole request ("" for STOP and PAUSE, which have none).
  std::string Answer(const Request &request);

  Link &link_;
  Speaker &speaker_;
  RequestReader reader_;
  ModuleSettings settings_;
  std::string audioDevice_; // AUDIO's pulse device; empty for the default
  bool quitting_ = false;
  // The link's lock, held from a request's first line to its reply: no event comes between.
  std::unique_lock<std::mutex> held_;
};

} // namespace vocanto::speechd

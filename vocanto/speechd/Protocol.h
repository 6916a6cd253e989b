// The output-module protocol of speech-dispatcher, as the module sees it: the server's lines on
// standard input gathered into requests, and the replies and events written back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vocanto::speechd {

enum class Command {
  Init,
  Audio, // audio settings follow, up to a lone dot
  ListVoices,
  Set,       // settings follow, up to a lone dot
  LogLevel,  // settings follow, up to a lone dot
  Speak,     // a text follows, up to a lone dot
  Char,      // one character follows, up to a lone dot
  Key,       // a key name follows, up to a lone dot
  SoundIcon, // an icon name follows, up to a lone dot
  Stop,
  Pause,
  Quit,
  Unknown // anything else: answered with an error
};

struct Request {
  Command command = Command::Unknown;
  std::string line;                                        // the command line as it came
  std::vector<std::pair<std::string, std::string>> values; // Audio, Set, LogLevel
  bool malformed = false;                                  // a value line without '='
  std::string data;                                        // Speak, Char, Key, SoundIcon
};

// Gathers lines (without their line feed) into requests.
class RequestReader {
public:
  // Returns the request once its last line is in. `ack` receives the reply due at once to the
  // opening line of a request that continues (202 OK SEND DATA ...), else it is left empty.
  std::optional<Request> Feed(std::string_view line, std::string &ack);

  // Whether a request has been opened and is still waiting for its last line.
  bool InRequest() const { return state_ != State::Command; }

private:
  enum class State { Command, Values, Data };
  State state_ = State::Command;
  Request pending_;
};

// A reply: continuation lines "CODE-line", then "CODE text", each ending in a line feed.
std::string Reply(int code, std::string_view text, const std::vector<std::string> &lines = {});

} // namespace vocanto::speechd

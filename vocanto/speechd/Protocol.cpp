/*
 * Gathers the server's lines into requests and formats the replies. The reader is a small state
 * machine: a command line either makes a whole request at once or moves it to collecting values or
 * text, and a lone dot hands over the request and returns it to waiting for a command. The request
 * being built is kept between calls.
 */
#include "vocanto/speechd/Protocol.h"

namespace vocanto::speechd {

namespace {

struct Opening {
  std::string_view word;
  Command command;
};
constexpr Opening Openings[] = {
    {"INIT", Command::Init}, {"AUDIO", Command::Audio},       {"LIST VOICES", Command::ListVoices},
    {"SET", Command::Set},   {"LOGLEVEL", Command::LogLevel}, {"SPEAK", Command::Speak},
    {"CHAR", Command::Char}, {"KEY", Command::Key},           {"SOUND_ICON", Command::SoundIcon},
    {"STOP", Command::Stop}, {"PAUSE", Command::Pause},       {"QUIT", Command::Quit},
};

// Also takes off the carriage return of a line ended by CR LF, which would otherwise spoil the
// exact comparison with a command word or dot.
std::string_view TrimmedRight(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  return line;
}

Command CommandOf(std::string_view line) {
  for (const Opening &o : Openings)
    if (line == o.word)
      return o.command;
  return Command::Unknown;
}

} // namespace

std::optional<Request> RequestReader::Feed(std::string_view line, std::string &ack) {
  ack.clear();
  switch (state_) {
  case State::Command: {
    // The last request was moved out, so a fresh one is needed to clear leftover values, text and
    // the malformed flag.
    pending_ = Request{};
    pending_.line = std::string(line);
    pending_.command = CommandOf(TrimmedRight(line));
    switch (pending_.command) {
    case Command::Audio:
      ack = Reply(207, "OK RECEIVING AUDIO SETTINGS");
      state_ = State::Values;
      return std::nullopt;
    case Command::Set:
    case Command::LogLevel:
      ack = Reply(203, "OK RECEIVING SETTINGS");
      state_ = State::Values;
      return std::nullopt;
    case Command::Speak:
    case Command::Char:
    case Command::Key:
    case Command::SoundIcon:
      ack = Reply(202, "OK SEND DATA");
      state_ = State::Data;
      return std::nullopt;
    // These commands are complete in one line, unknown ones included, so the state stays as it is.
    default:
      return std::move(pending_);
    }
  }
  case State::Values: {
    const std::string_view value = TrimmedRight(line);
    if (value == ".") {
      state_ = State::Command;
      return std::move(pending_);
    }
    const size_t equals = value.find('=');
    // A bad line is only noted and reading goes on to the dot, or the remaining lines would be
    // taken for commands. The first '=' splits, so "a=b=c" gives "a" and "b=c".
    if (equals == std::string_view::npos || equals == 0)
      pending_.malformed = true;
    else
      pending_.values.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    return std::nullopt;
  }
  case State::Data: {
    // Compared untrimmed, unlike the values, because blanks at a line's end belong to the text.
    if (line == ".") {
      state_ = State::Command;
      return std::move(pending_);
    }
    // Line feeds go between lines, not after the last: "a" and "b" become "a\nb".
    if (!pending_.data.empty())
      pending_.data += '\n';
    // A text line that is a lone dot comes with a second dot before it.
    pending_.data += line == ".." ? std::string_view(".") : line;
    return std::nullopt;
  }
  }
  return std::nullopt;
}

// With code 200 and lines "x" and "y" this gives "200-x", "200-y" and then "200 " with the text;
// the space instead of a dash marks the last line.
std::string Reply(int code, std::string_view text, const std::vector<std::string> &lines) {
  const std::string number = std::to_string(code);
  std::string reply;
  for (const std::string &line : lines)
    reply += number + "-" + line + "\n";
  reply += number + " ";
  reply += text;
  reply += "\n";
  return reply;
}

} // namespace vocanto::speechd

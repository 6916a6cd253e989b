/*
 * Takes the server's input line by line and turns each finished request into a reply, a change of
 * settings or a message for the speaker. Lines pass through the request reader, which may give an
 * acknowledgement first; a whole request then goes to the code that answers it, which builds
 * messages from the kept settings and audio device. The link's lock is taken at a request's first
 * line and let go after its reply, so it can stay held between calls.
 */
#include "vocanto/speechd/Module.h"

#include "vocanto/core/text/FromUtf8.h"

#include <algorithm>

namespace vocanto::speechd {

namespace {

// Key names of the protocol (shift_a, control, kp-enter ...) that say something else in Dutch.
struct KeyName {
  std::string_view key, spoken;
};
constexpr KeyName KeyNames[] = {
    {"space", "spatie"},
    {"underscore", "liggend streepje"},
    {"double-quote", "aanhalingsteken"},
    {"alt", "alt"},
    {"control", "control"},
    {"shift", "shift"},
    {"super", "windows-toets"},
    {"backspace", "backspace"},
    {"enter", "enter"},
    {"return", "enter"},
    {"escape", "escape"},
    {"tab", "tab"},
    {"delete", "delete"},
    {"insert", "insert"},
    {"home", "home"},
    {"end", "end"},
    {"page-up", "page up"},
    {"page-down", "page down"},
    {"up", "pijl omhoog"},
    {"down", "pijl omlaag"},
    {"left", "pijl links"},
    {"right", "pijl rechts"},
    {"menu", "menu"},
    {"pause", "pauze"},
};

// What a key name says: its parts between underscores, each a known name, a character
// spelled, or a word.
std::vector<Segment> KeySegments(std::string_view key) {
  // "shift_a" gives two segments, the word "shift" and the spelled character "a". An empty key or
  // a lone underscore gives none, which ends in a 301 reply.
  std::vector<Segment> segments;
  for (size_t start = 0; start <= key.size();) {
    // Without a further underscore the part runs to the end of the key; start then becomes size +
    // 1, which ends the loop.
    const size_t end = std::min(key.find('_', start), key.size());
    const std::string_view part = key.substr(start, end - start);
    start = end + 1;
    if (part.empty())
      continue;
    Segment segment;
    segment.text = std::string(part);
    for (const KeyName &k : KeyNames)
      if (part == k.key)
        segment.text = std::string(k.spoken);
    ToWindows1252(segment.text);
    // Measured after the conversion, when one character is one byte; in UTF-8 an "é" would count
    // as two and be read as a word.
    segment.characters = segment.text.size() == 1;
    segments.push_back(std::move(segment));
  }
  return segments;
}

} // namespace

Message MessageOf(const Request &request, const ModuleSettings &settings) {
  Message message;
  message.settings = settings;
  switch (request.command) {
  case Command::Speak:
    message.segments = ReadSsml(request.data);
    break;
  case Command::Char: {
    Segment segment;
    // A space has no sound of its own when spelled, so it is replaced by its Dutch name and spoken
    // as a word.
    segment.text = request.data == " " || request.data == "space" ? "spatie" : request.data;
    ToWindows1252(segment.text);
    segment.characters = segment.text != "spatie";
    if (!request.data.empty())
      message.segments.push_back(std::move(segment));
    // A single character or key may itself be punctuation, so it must be voiced whatever the
    // settings say.
    message.allPunctuation = true;
    break;
  }
  case Command::Key:
    message.segments = KeySegments(request.data);
    message.allPunctuation = true;
    break;
  case Command::SoundIcon:
    // The icon's name is not passed on, only that there is one; the message has no segments.
    message.icon = !request.data.empty();
    break;
  default:
    break;
  }
  return message;
}

void Module::Feed(std::string_view line) {
  // The lock is already held when this line continues a request begun in an earlier call.
  if (!held_.owns_lock()) {
    held_.lock();
    // A message being stopped is let end first, so that the next is taken at once.
    speaker_.AwaitStopped(held_);
  }
  std::string ack;
  const auto request = reader_.Feed(line, ack);
  if (!ack.empty())
    link_.WriteLocked(ack);
  // Returning here keeps the lock, since the request still waits for more lines.
  if (!request)
    return;
  // The reply is written before the unlock, so events of a message just handed over can't get
  // ahead of it.
  link_.WriteLocked(Answer(*request));
  held_.unlock();
}

std::string Module::Answer(const Request &request) {
  switch (request.command) {
  case Command::Init:
    return Reply(299, "OK LOADED SUCCESSFULLY",
                 {"Vocanto: Dutch voices Femke, Sanne, Daan, Joost"});
  case Command::ListVoices: {
    std::vector<std::string> lines;
    for (const VoiceSpec &voice : Voices())
      lines.push_back(std::string(voice.name) + "\tnl\t" + std::string(TypeOfVoice(voice)));
    return Reply(200, "OK VOICE LIST SENT", lines);
  }
  case Command::Set: {
    bool valid = !request.malformed;
    ModuleSettings changed = settings_;
    // The call stands before && so that a failed value does not keep later ones from being tried.
    for (const auto &[name, value] : request.values)
      valid = changed.Apply(name, value) && valid;
    if (!valid)
      return Reply(303, "ERROR INVALID PARAMETER OR VALUE");
    // The values were applied to a copy, so one bad value leaves all the kept settings as they
    // were.
    settings_ = changed;
    return Reply(203, "OK SETTINGS RECEIVED");
  }
  case Command::Audio: {
    // We play through the user's sound system ourselves; handing audio to the server is a
    // way we do not take.
    std::string device = audioDevice_;
    for (const auto &[name, value] : request.values) {
      if (name == "audio_output_method" && value == "server")
        return Reply(303, "ERROR INVALID PARAMETER OR VALUE");
      // An empty device makes the output open the sound server's default one.
      if (name == "audio_pulse_device")
        device = value == "default" || value == "NULL" ? "" : value;
    }
    if (request.malformed)
      return Reply(303, "ERROR INVALID PARAMETER OR VALUE");
    // Stored only once all values have passed, so a refused request keeps the earlier device.
    audioDevice_ = device;
    return Reply(203, "OK AUDIO INITIALIZED");
  }
  case Command::LogLevel:
    return Reply(203, "OK LOGLEVEL SET");
  case Command::Speak:
  case Command::Char:
  case Command::Key:
  case Command::SoundIcon: {
    Message message = MessageOf(request, settings_);
    message.device = audioDevice_;
    // An icon message has no segments by design, so both must be missing before it counts as
    // empty.
    if (message.segments.empty() && !message.icon)
      return Reply(301, "ERROR CANT SPEAK");
    if (!speaker_.Speak(std::move(message), held_))
      return Reply(301, "ERROR CANT SPEAK");
    return Reply(200, "OK SPEAKING");
  }
  case Command::Stop:
    speaker_.Stop(held_);
    return "";
  case Command::Pause:
    speaker_.Pause(held_);
    return "";
  case Command::Quit:
    quitting_ = true;
    return Reply(210, "OK QUIT");
  case Command::Unknown:
    break;
  }
  return Reply(300, "ERR UNKNOWN COMMAND");
}

} // namespace vocanto::speechd

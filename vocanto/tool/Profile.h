// A look inside a run: the stages run one after the other, each on its own stopwatch, and the
// timed phones they make.
#pragma once

#include "vocanto/core/Channel.h"

#include <string>

namespace vocanto::tool {

// Speaks text as a channel would (the audio is thrown away) and prints the seconds spent in
// the front end (text analysis and pronunciation), the prosody and the synthesis to stderr.
void PrintProfile(const VoiceSpec &voice, const ChannelSettings &settings, const std::string &text);

// Prints every timed phone to stdout, a line each: start and end in seconds, symbol, stress
// (' primary, , secondary, - none), kind (V vowel, C consonant, _ pause), pitch at start and
// end in Hz.
void PrintTimings(const VoiceSpec &voice, const ChannelSettings &settings, const std::string &text);

} // namespace vocanto::tool

// How the window picks a voice for each pane and reads its name from the
// engine's answer.
#pragma once

#include <cstdint>
#include <string>

namespace VoiceNames {

// Capacity handed to the engine; one more character follows for a NUL.
constexpr uint32_t Capacity = 100;

struct Buffer {
  char Chars[Capacity + 1] = {};
};

// The engine's voice number (from 1) for pane index k (from 0), with
// voiceCount voices; both unsigned, so a count with its top bit set acts as a
// large count. voiceCount must not be 0.
uint32_t VoiceNumber(uint32_t k, uint32_t voiceCount);

// The buffer's characters from the first on, up to the returned length or
// the first NUL, whichever comes first; a length of 0 or less gives "".
std::string CaptionFromBuffer(const Buffer &buffer, int32_t returnedLength);

} // namespace VoiceNames

#include "app/VoiceNames.h"

#include <algorithm>
#include <cstring>

namespace VoiceNames {

uint32_t VoiceNumber(uint32_t k, uint32_t voiceCount) { return k % voiceCount + 1; }

std::string CaptionFromBuffer(const Buffer &buffer, int32_t returnedLength) {
  if (returnedLength <= 0)
    return {};
  // The NUL after the last character bounds the search.
  const size_t nameLength = std::strlen(buffer.Chars);
  return std::string(buffer.Chars, std::min(nameLength, static_cast<size_t>(returnedLength)));
}

} // namespace VoiceNames

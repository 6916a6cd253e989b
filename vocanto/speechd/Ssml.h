// The SSML that speech-dispatcher sends, read into segments of plain text: each a stretch
// spoken with one rate, pitch and volume, with the marks that fall in it. What the reader
// knows: speak, p, s, break, emphasis, prosody (rate, pitch, volume), say-as with
// interpret-as="characters", mark. Other elements are left out and their text is kept; a
// document that is no well-formed markup is read as plain text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vocanto::speechd {

struct Mark {
  uint32_t offset = 0; // in the segment's text: the mark comes before the character there
  std::string name;
};

struct Segment {
  std::string text;     // Windows-1252, as the engine reads it
  uint32_t pauseMs = 0; // silence before the text (break)
  float rate = 1.0f;    // factors on the speaker's own settings
  float pitch = 1.0f;
  float volume = 1.0f;
  bool characters = false; // spoken letter by letter
  std::vector<Mark> marks;
};

// The document's segments in order; none for a document with no text, break or mark.
// The text may be UTF-8 or Windows-1252.
std::vector<Segment> ReadSsml(std::string_view document);

} // namespace vocanto::speechd

// Text rules of the platform layer that need no Windows: how a text file
// becomes a pane's text, how the application's title and its error reports
// are worded.
#pragma once

#include <string>
#include <string_view>

namespace TextRules {

// CR LF stays; a lone CR and a lone LF each become CR LF (so LF CR is two breaks).
std::string UniformLineBreaks(std::string_view text);

// The text up to, not including, its first NUL character.
std::string_view UpToFirstNul(std::string_view text);

// A file's bytes as a pane holds them: uniform line breaks, cut at the first NUL.
std::string PaneText(std::string_view fileBytes);

// The executable's file name without folder and extension (from the first
// full stop on), every letter after the first in lower case.
std::string TitleFromExecutablePath(std::string_view path);

// An error report's text: a full stop is appended when the last character's
// code is higher than that of the full stop.
std::string WithClosingFullStop(std::string message);

// A system error description without its trailing full stops, blanks and
// control characters.
std::string TrimSystemMessage(std::string message);

} // namespace TextRules

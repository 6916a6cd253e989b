// The command's text: read whole from a file or a stream, and brought to the engine's
// Windows-1252.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace vocanto::tool {

// Everything the stream holds; nothing on a read error.
std::optional<std::string> ReadAll(std::FILE *stream);
// Everything the file holds; nothing when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::string &path);

// Text that is valid UTF-8 (and not plain ASCII) is converted to Windows-1252, letters the code
// page lacks by their nearest Latin letters (FromUtf8). Anything else is taken to be
// Windows-1252 already.
void ToWindows1252(std::string &text);

} // namespace vocanto::tool

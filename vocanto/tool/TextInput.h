// The command's text: read whole from a file or a stream (ToWindows1252 in
// vocanto/core/text/FromUtf8.h brings it to the engine's code page).
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace vocanto::tool {

// Everything the stream holds; nothing on a read error.
std::optional<std::string> ReadAll(std::FILE *stream);
// Everything the file holds; nothing when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::string &path);

} // namespace vocanto::tool

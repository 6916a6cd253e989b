/*
 * Reads a whole file or stream into one string: ReadFile opens the file and hands it to ReadAll,
 * which reads blocks until none is left.
 */
#include "vocanto/tool/TextInput.h"

#include <memory>

namespace vocanto::tool {

std::optional<std::string> ReadAll(std::FILE *stream) {
  std::string text;
  // A file's size is known: one allocation, not a doubling string (big texts stay small).
  if (std::fseek(stream, 0, SEEK_END) == 0) {
    // Only a hint for the allocation; a pipe cannot seek, and its string simply grows.
    const long size = std::ftell(stream);
    if (size > 0)
      text.reserve(static_cast<size_t>(size));
    std::fseek(stream, 0, SEEK_SET);
  }
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
    text.append(buffer, got);
  // fread gives 0 at the end and on an error alike; ferror tells them apart.
  if (std::ferror(stream))
    return std::nullopt;
  return text;
}

std::optional<std::string> ReadFile(const std::string &path) {
  struct Closer {
    void operator()(std::FILE *file) const { std::fclose(file); }
  };
  const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
  if (!file)
    return std::nullopt;
  return ReadAll(file.get());
}

} // namespace vocanto::tool

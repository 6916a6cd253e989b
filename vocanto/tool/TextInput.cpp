#include "vocanto/tool/TextInput.h"

#include <cstdint>
#include <memory>

namespace vocanto::tool {

namespace {

// The code points of Windows-1252's 0x80..0x9F; 0 where the code page has no character.
constexpr uint16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ToCodePage(uint32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<char>(codePoint);
  for (int i = 0; i < 32; ++i)
    if (HighControls[i] == codePoint)
      return static_cast<char>(0x80 + i);
  return '?';
}

// The code point of the strict UTF-8 sequence at text[i] (no overlong forms, no surrogates)
// and its length; length 0 for an invalid sequence.
uint32_t DecodeAt(const std::string &text, size_t i, size_t &length) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t extra;
  uint32_t cp, min;
  if (lead < 0x80) {
    length = 1;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    length = 0;
    return 0;
  }
  length = 0;
  for (size_t k = 1; k <= extra; ++k) {
    if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80)
      return 0;
    cp = cp << 6 | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  length = extra + 1;
  return cp;
}

} // namespace

std::optional<std::string> ReadAll(std::FILE *stream) {
  std::string text;
  // A file's size is known: one allocation, not a doubling string (big texts stay small).
  if (std::fseek(stream, 0, SEEK_END) == 0) {
    const long size = std::ftell(stream);
    if (size > 0)
      text.reserve(static_cast<size_t>(size));
    std::fseek(stream, 0, SEEK_SET);
  }
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
    text.append(buffer, got);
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

void ToWindows1252(std::string &text) {
  bool multiByte = false;
  size_t length;
  for (size_t i = 0; i < text.size(); i += length) {
    DecodeAt(text, i, length);
    if (length == 0)
      return; // not UTF-8: Windows-1252 as it is
    multiByte = multiByte || length > 1;
  }
  if (!multiByte)
    return;
  // In place: a character never takes more bytes in Windows-1252 than in UTF-8.
  size_t out = 0;
  for (size_t i = 0; i < text.size(); i += length)
    text[out++] = ToCodePage(DecodeAt(text, i, length));
  text.resize(out);
}

} // namespace vocanto::tool

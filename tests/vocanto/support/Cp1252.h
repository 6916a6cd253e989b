// Test texts are written in UTF-8 for legibility; the engine reads Windows-1252.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vocanto::checks {

// UTF-8 to Windows-1252; throws on a character Windows-1252 does not have.
inline std::string Cp1252(std::string_view utf8) {
  struct Extra {
    uint32_t code;
    unsigned char byte;
  };
  // These characters have a Windows-1252 byte from 0x80 to 0x9F that differs from their Unicode
  // code, so each needs its own row: € is U+20AC but byte 0x80.
  static const Extra extras[] = {{0x20AC, 0x80}, {0x201A, 0x82}, {0x201E, 0x84}, {0x2026, 0x85},
                                 {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
                                 {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93},
                                 {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
                                 {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
                                 {0x017E, 0x9E}, {0x0178, 0x9F}};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte alone gives the length of the sequence: 0xE2 lies below 0xF0, so € takes three
    // bytes. This relies on the text being well-formed UTF-8.
    size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the lead's payload bits, and each further byte adds six more. For E2 82 AC
    // the mask is 0x0F, and the code grows from 0x2 to 0x82 to 0x20AC.
    uint32_t code = size == 1 ? lead : lead & (0x3F >> (size - 1));
    for (size_t k = 1; k < size && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += size;
    // ASCII and 0xA0 to 0xFF have the same number in both encodings, so é (U+00E9) becomes byte
    // 0xE9. Codes 0x80 to 0x9F go on to the table and, having no row there, throw.
    if (code < 0x80 || (code >= 0xA0 && code < 0x100)) {
      out += static_cast<char>(code);
      continue;
    }
    bool found = false;
    for (const Extra &extra : extras)
      if (extra.code == code) {
        out += static_cast<char>(extra.byte);
        found = true;
      }
    if (!found)
      throw std::invalid_argument("no Windows-1252 character for U+" + std::to_string(code));
  }
  return out;
}

} // namespace vocanto::checks

namespace vocanto::checks {

// Windows-1252 to UTF-8, for legible failure messages (bytes Windows-1252 leaves unassigned
// come out as U+FFFD).
inline std::string Utf8(std::string_view text) {
  static const uint16_t high[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  std::string out;
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    // Only 0x80 to 0x9F needs the table, which starts at 0x80: byte 0x85 takes entry 5, U+2026.
    uint32_t code = byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : byte;
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      // Three bytes are enough, as no code here is above 0xFFFD. U+20AC gives 0xE2, 0x82, 0xAC.
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

} // namespace vocanto::checks

/*
 * Works out what a run should leave in a raw file and checks the file on disk against it.
 * WordBlocks derives blocks from a text and BlocksLine writes blocks as a configuration line;
 * RawBytes expands them into the bytes that ExpectRawFile compares.
 */
#include "RawFiles.h"

#include "TestFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace e2e {

std::string RawFileName(int pane) { return "Memo" + std::to_string(pane) + ".raw"; }

Blocks WordBlocks(const std::string &text) {
  Blocks blocks;
  // Taking the byte as unsigned keeps values from 0x80 up inside words, even where char is signed.
  auto inWord = [](unsigned char byte) { return byte > ' '; };
  for (size_t i = 0; i < text.size();) {
    if (!inWord(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && inWord(text[end]))
      ++end;
    uint32_t length = static_cast<uint32_t>(end - i);
    // "ab\r\ncd efg" gives {80, 0, 2}, {80, 4, 2} and {120, 7, 3}: both line break bytes count in
    // start.
    blocks.push_back({40 * length, static_cast<uint32_t>(i), length});
    i = end;
  }
  return blocks;
}

std::string BlocksLine(const std::string &voice, const Blocks &blocks) {
  std::string line = "blocks " + voice + ";";
  for (const Block &block : blocks)
    line += " " + std::to_string(block.size) + ":" + std::to_string(block.start) + ":" +
            std::to_string(block.length);
  return line + "\n";
}

std::string RawBytes(const Blocks &blocks) {
  std::string bytes;
  for (size_t j = 0; j < blocks.size(); ++j) {
    for (uint32_t k = 0; k < blocks[j].size; ++k) {
      // Block 0 starts at 1000 (0x03E8), stored as E8 03; values past 65535 wrap.
      auto sample = static_cast<uint16_t>((j + 1) * 1000 + k);
      bytes += static_cast<char>(sample & 0xFF);
      bytes += static_cast<char>(sample >> 8);
    }
  }
  return bytes;
}

void ExpectRawFile(const std::string &path, const Blocks &blocks) {
  SCOPED_TRACE(path);
  DWORD attributes = GetFileAttributesA(path.c_str());
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, attributes) << "no such file";
  ASSERT_FALSE(attributes & FILE_ATTRIBUTE_DIRECTORY) << "a folder";
  std::string expected = RawBytes(blocks);
  std::string seen = ReadBytes(path);
  // Must stop here on unequal lengths, since std::mismatch reads as many bytes from seen as
  // expected holds.
  ASSERT_EQ(expected.size(), seen.size()) << "length";
  auto mismatch = std::mismatch(expected.begin(), expected.end(), seen.begin());
  EXPECT_TRUE(mismatch.first == expected.end())
      << "first difference at byte " << (mismatch.first - expected.begin());
}

} // namespace e2e

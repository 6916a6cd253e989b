// What the raw output files hold: the blocks the test engine delivers for a text or a voice, and
// the bytes those blocks leave in a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// "Memo1.raw" to "Memo4.raw": the output file of pane 1 to 4.
std::string RawFileName(int pane);

// One block as the test engine delivers it: size in samples, then the selection it reports.
struct Block {
  uint32_t size;
  uint32_t start;
  uint32_t length;
};
using Blocks = std::vector<Block>;

// What the test engine delivers for a text when no `blocks` line names the voice: one block per
// word (a run of bytes above the blank), 40 samples per character.
Blocks WordBlocks(const std::string &text);
// The engine.cfg line that gives a voice these blocks.
std::string BlocksLine(const std::string &voice, const Blocks &blocks);
// The bytes a raw file holds once one channel has delivered these blocks: sample k of block j is
// (j + 1) * 1000 + k, 16 bits little-endian, the blocks one after the other.
std::string RawBytes(const Blocks &blocks);
// The file's bytes are exactly those, reported by length and first difference when not.
void ExpectRawFile(const std::string &path, const Blocks &blocks);

} // namespace e2e

/*
 * Plans a text's audio blocks word by word and fills each with samples computed from its index.
 */
#include "Blocks.h"

namespace testengine {

constexpr uint32_t kSamplesPerCharacter = 40;

std::vector<BlockPlan> WordBlocks(std::string_view text) {
  std::vector<BlockPlan> blocks;
  // The cast keeps bytes above 0x7F inside words where char is signed.
  auto inWord = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  size_t i = 0;
  while (i < text.size()) {
    if (!inWord(text[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < text.size() && inWord(text[i]))
      ++i;
    auto length = static_cast<uint32_t>(i - start);
    // "ab cde" gives {80, 0, 2} and {120, 3, 3}.
    blocks.push_back({length * kSamplesPerCharacter, static_cast<uint32_t>(start), length});
  }
  return blocks;
}

void FillBlock(uint32_t blockIndex, uint32_t size, std::vector<uint16_t> &samples) {
  samples.resize(size);
  for (uint32_t k = 0; k < size; ++k)
    samples[k] = static_cast<uint16_t>((blockIndex + 1) * 1000 + k);
}

} // namespace testengine

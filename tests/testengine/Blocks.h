// The audio blocks a channel delivers: which ones, and their samples.
#pragma once

#include "EngineConfig.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace testengine {

// One block per word (a run of bytes above the blank): 40 samples per character, selecting the
// word.
std::vector<BlockPlan> WordBlocks(std::string_view text);

// Sample k of block j is (j + 1) * 1000 + k, kept to 16 bits: a short rising ramp per block, and
// a test can tell from a file which block every sample came from.
void FillBlock(uint32_t blockIndex, uint32_t size, std::vector<uint16_t> &samples);

} // namespace testengine

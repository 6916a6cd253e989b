// Our engine's own time for a run: loaded into the benchmark, one thread, the four texts one after
// another, each with its pane's voice: create voice and channel, set the text, get blocks until
// the engine says the text is done (or a block limit is reached). No file, no window, no lock.
#pragma once

#include "VocantoLibrary.h"

#include <cstdint>
#include <string>
#include <vector>

struct EngineLoopFigures {
  double Seconds = 0;
  unsigned long long Blocks = 0;
  unsigned long long Samples = 0;
  unsigned long long Selections = 0; // blocks that carry a word's stretch
};

// blockLimit: blocks per text at most (0: to the text's end).
EngineLoopFigures TimeEngineLoop(const e2e::VocantoLibrary &engine,
                                 const std::vector<std::string> &texts, uint32_t blockLimit = 0);

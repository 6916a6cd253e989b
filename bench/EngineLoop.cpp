/*
 * Runs each text through a channel of its own and adds up what comes back; the voice list is
 * fetched before the clock starts.
 */
#include "EngineLoop.h"

#include "Stopwatch.h"

EngineLoopFigures TimeEngineLoop(const e2e::VocantoLibrary &engine,
                                 const std::vector<std::string> &texts, uint32_t blockLimit) {
  const std::vector<std::string> voices = engine.PaneVoices();
  EngineLoopFigures figures;
  Stopwatch clock;
  for (size_t pane = 0; pane < texts.size(); ++pane) {
    // Voices repeat when texts outnumber them: with two, texts 0 to 3 use 0, 1, 0, 1. The list
    // must not be empty.
    e2e::VocantoChannel channel(engine, voices[pane % voices.size()]);
    channel.SetText(texts[pane]);
    e2e::VocantoChannel::Block block;
    // The limit is tested first, so a limit of 5 never asks for a sixth block.
    for (uint32_t k = 0; (blockLimit == 0 || k < blockLimit) && channel.Next(block); ++k) {
      ++figures.Blocks;
      figures.Samples += block.size;
      figures.Selections += block.length != 0;
    }
  }
  figures.Seconds = clock.Seconds();
  return figures;
}

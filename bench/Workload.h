// What a benchmark run speaks: four pane texts of one size and the blocks the test engine is
// scripted to deliver for them, the same for the bare loop and for the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int PaneCount = 4;
constexpr uint32_t SamplesPerBlock = 256;
constexpr uint32_t SelectionLength = 6;

struct Workload {
  std::string Name;
  size_t TextBytes;       // of each pane's text, CR LF counting two
  uint32_t BlocksPerPane; // every one with a nonzero selection
};

// The test engine's voice that the program gives pane k (0-based), with four voices.
const char *VoiceOfPane(int pane);

// Words in paragraphs of a few hundred bytes ended by CR LF, exactly bytes long; differs per pane.
std::string PaneText(size_t bytes, int pane);

struct Selection {
  uint32_t Start;
  uint32_t Length;
};

// Word after word as speech goes, in runs of twenty words; the runs spread over the whole of a
// long text (the pane's cost of a selection grows with its place in the text), and go round and
// round a short one.
std::vector<Selection> Selections(size_t textBytes, uint32_t blocks);

// engine.cfg for the test engine: no call log, and each voice's blocks scripted.
std::string EngineConfig(const Workload &workload);

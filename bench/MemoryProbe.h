// The engine's memory with four channels speaking, measured in a process of its own (a fresh
// heap for every text size): the benchmark starts itself again as the probe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct MemoryFigures {
  double BaseBytes = 0;  // private bytes (PagefileUsage) with the engine loaded, texts made
  double AfterBytes = 0; // with four channels, after the blocks were pulled
  double PeakBytes = 0;  // the process's peak of private bytes
  double WorkingSetGrowth = 0;
  double Grown() const { return AfterBytes - BaseBytes; }
};

// The probe's command-line switch; its arguments follow it.
constexpr char MemoryProbeSwitch[] = "--memory-probe";

// Runs the probe: four channels on texts of textBytes each, blocksPerChannel pulled from each in
// turn, as the program's four workers do.
MemoryFigures MeasureEngineMemory(const std::string &benchmarkExe, size_t textBytes,
                                  uint32_t blocksPerChannel);

// The probe's side: argv after the switch is <textBytes> <blocks> <result file>.
int RunMemoryProbe(int argc, char **argv);

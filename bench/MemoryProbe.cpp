/*
 * Measures the engine's memory in a process of its own, so that the benchmark's other allocations
 * do not blur the figures. MeasureEngineMemory starts the benchmark program again with a switch
 * and three arguments. RunMemoryProbe does the work in that child and leaves five numbers in a
 * text file, which the parent reads once the child has ended.
 */
#include "MemoryProbe.h"

#include "OrvaneProcess.h"
#include "TestFolder.h"
#include "VocantoLibrary.h"
#include "Workload.h"

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

PROCESS_MEMORY_COUNTERS Counters() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
    throw std::runtime_error("GetProcessMemoryInfo failed");
  return counters;
}

} // namespace

// The arguments are the text size, the blocks per channel and the result path, without the switch.
// Returns 2 for a wrong argument count and 1 if the result file cannot be opened.
int RunMemoryProbe(int argc, char **argv) {
  if (argc != 3)
    return 2;
  const size_t textBytes = std::strtoul(argv[0], nullptr, 10);
  const uint32_t blocks = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  std::vector<std::string> texts;
  for (int pane = 0; pane < PaneCount; ++pane)
    texts.push_back(PaneText(textBytes, pane));
  e2e::VocantoLibrary engine;
  const std::vector<std::string> voices = engine.PaneVoices();
  // Taken after the texts are built and the engine is loaded, so the growth measured from here
  // leaves both out.
  const PROCESS_MEMORY_COUNTERS base = Counters();

  std::vector<std::unique_ptr<e2e::VocantoChannel>> channels;
  for (int pane = 0; pane < PaneCount; ++pane) {
    channels.push_back(std::make_unique<e2e::VocantoChannel>(engine, voices[pane]));
    channels.back()->SetText(texts[pane]);
  }
  e2e::VocantoChannel::Block block;
  // One block from each channel per round, so all of them are in mid-speech together. The result
  // is ignored: a channel whose text has ended is simply asked again.
  for (uint32_t k = 0; k < blocks; ++k)
    for (const auto &channel : channels)
      channel->Next(block);
  // Read while every channel is still alive; their memory is what is being measured.
  const PROCESS_MEMORY_COUNTERS after = Counters();

  FILE *result = std::fopen(argv[2], "w");
  if (!result)
    return 1;
  // The order must match the sscanf in MeasureEngineMemory.
  std::fprintf(result, "%lu %lu %lu %lu %lu\n", static_cast<unsigned long>(base.PagefileUsage),
               static_cast<unsigned long>(after.PagefileUsage),
               static_cast<unsigned long>(after.PeakPagefileUsage),
               static_cast<unsigned long>(base.WorkingSetSize),
               static_cast<unsigned long>(after.WorkingSetSize));
  std::fclose(result);
  return 0;
}

MemoryFigures MeasureEngineMemory(const std::string &benchmarkExe, size_t textBytes,
                                  uint32_t blocksPerChannel) {
  e2e::TestFolder folder;
  const std::string resultPath = folder / "memory.txt";
  const std::string commandLine = "\"" + benchmarkExe + "\" " + MemoryProbeSwitch + " " +
                                  std::to_string(textBytes) + " " +
                                  std::to_string(blocksPerChannel) + " \"" + resultPath + "\"";
  // CreateProcessA takes a writable command line, hence the copy with its own NUL.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  if (!CreateProcessA(benchmarkExe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &info))
    throw std::runtime_error("cannot start the memory probe");
  UniqueHandle process(info.hProcess), thread(info.hThread);
  WaitForSingleObject(process.Get(), INFINITE);
  // Starts as a failure, so an exit code that cannot be read is not taken for success.
  DWORD status = 1;
  GetExitCodeProcess(process.Get(), &status);
  unsigned long base = 0, after = 0, peak = 0, baseSet = 0, afterSet = 0;
  const std::string result = e2e::ReadBytes(resultPath);
  if (status != 0 || std::sscanf(result.c_str(), "%lu %lu %lu %lu %lu", &base, &after, &peak,
                                 &baseSet, &afterSet) != 5)
    throw std::runtime_error("the memory probe failed (status " + std::to_string(status) + ")");
  MemoryFigures figures;
  figures.BaseBytes = base;
  figures.AfterBytes = after;
  figures.PeakBytes = peak;
  // Subtracted as doubles because the working set can shrink: from 5000000 to 4000000 gives
  // -1000000, where unsigned values would wrap.
  figures.WorkingSetGrowth = double(afterSet) - double(baseSet);
  return figures;
}

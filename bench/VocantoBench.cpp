// Orvane on our engine, measured at the program's level (see README.md):
//   demo    a Start run on the demo's four texts against its floor: the engine's own time for
//           the four texts one after another in one thread, plus one bare cross-thread call per
//           word selection (target: at most 1.10 x the floor);
//   scale   the program's own cost per word selection with 1 MB texts against 1 KB texts, each
//           channel cut off after the same number of blocks;
//   memory  the engine's private bytes with four channels on 1 MB texts against 1 KB texts
//           (target: at most 4 MB more per channel).
// Runs under Wine with a display; bench/run.sh provides one.
#include "EngineLoop.h"
#include "MemoryProbe.h"
#include "OptionPairs.h"
#include "Paths.h"
#include "PlatformCosts.h"
#include "ProgramRun.h"
#include "Stopwatch.h"
#include "TestFolder.h"
#include "VocantoLibrary.h"
#include "Workload.h"
#include "platform/TextRules.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <stdexcept>

using e2e::JoinPath;
using e2e::TestFolder;

namespace {

struct Options {
  int Runs = 3;
  uint32_t ScaleBlocks = 300;  // per channel
  uint32_t MemoryBlocks = 400; // per channel
  std::string Only;            // one part, or all when empty
  std::string Program = e2e::OrvaneExePath();
};

constexpr double MB = 1024.0 * 1024.0;

std::string WithBackslashes(std::string path) {
  for (char &c : path)
    if (c == '/')
      c = '\\';
  return path;
}

// MeasureMemory needs this path to start the benchmark again as its own probe.
std::string ThisExe() {
  char path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, length);
}

// Calls run the given number of times and takes the median of what it returns, in whatever unit
// that is: whole runs in seconds as well as costs per call or per lock turn.
double MedianOfRuns(int runs, const std::function<double()> &run) {
  std::vector<double> seconds;
  for (int k = 0; k < runs; ++k)
    seconds.push_back(run());
  return Median(seconds);
}

// Memo1.txt ... Memo4.txt in the folder, and the texts as the panes hold them.
std::vector<std::string> WriteTexts(const TestFolder &folder,
                                    const std::vector<std::string> &fileBytes) {
  std::vector<std::string> paneTexts;
  for (size_t pane = 0; pane < fileBytes.size(); ++pane) {
    e2e::WriteBytes(folder / ("Memo" + std::to_string(pane + 1) + ".txt"), fileBytes[pane]);
    // The engine loops get the text after the program's own text rules, not the raw file bytes, so
    // that they speak what the panes speak.
    paneTexts.push_back(TextRules::PaneText(fileBytes[pane]));
  }
  return paneTexts;
}

// The returned time covers only the stretch from pressing Start to Start coming back; starting and
// closing the program are outside it. Refused close requests are mentioned in the output but do
// not fail the run. The run number serves the printed line only.
double ProgramRunSeconds(const Options &options, const TestFolder &folder, const char *what,
                         int run) {
  int refusedCloses = 0;
  const double seconds = TimeProgramRun(options.Program, folder.Path(), refusedCloses);
  std::printf("  %s, program run %d: %.2f s%s\n", what, run, seconds,
              refusedCloses ? " (close refused after the run)" : "");
  std::fflush(stdout);
  return seconds;
}

// ------------------------------------------------------------ demo

void MeasureDemoRun(const Options &options, EnginePathSetting &registry) {
  // Builds the floor from two separate measurements, the engine alone and the bare cross-thread
  // call, then times the whole program on the same texts and engine and reports the difference per
  // block.
  TestFolder folder;
  std::vector<std::string> files;
  for (int pane = 1; pane <= PaneCount; ++pane)
    files.push_back(e2e::ReadBytes(JoinPath(WithBackslashes(ORVANE_BENCH_DEMO_FOLDER),
                                            "Memo" + std::to_string(pane) + ".txt")));
  const std::vector<std::string> texts = WriteTexts(folder, files);
  const std::string engineFolder = folder.MakeFolder("engine");
  e2e::CopyOneFile(e2e::VocantoDllPath(), JoinPath(engineFolder, "VOCANTO.DLL"));

  EngineLoopFigures engine;
  std::vector<double> engineRuns;
  {
    // The library object has a block of its own, so it is destroyed before the program is started
    // on the same DLL.
    e2e::VocantoLibrary library(JoinPath(engineFolder, "VOCANTO.DLL"));
    for (int run = 0; run < options.Runs; ++run) {
      // The loop overwrites engine each time: the counts used below are those of the last run,
      // while the time is the median of all runs.
      engine = TimeEngineLoop(library, texts);
      engineRuns.push_back(engine.Seconds);
    }
  }
  const double engineSeconds = Median(engineRuns);
  const double call = MedianOfRuns(options.Runs, TimeBareCrossThreadCall);
  // For example, 2 s of engine time and 3000 selections at 20 us each give a floor of 2.06 s.
  const double floor = engineSeconds + double(engine.Selections) * call;

  registry.Set(engineFolder);
  int run = 0;
  // The counter is captured by reference, so each call of the lambda prints the next run number.
  const double program = MedianOfRuns(
      options.Runs, [&] { return ProgramRunSeconds(options, folder, "demo texts", ++run); });
  // The raw files are those of the last program run. Two bytes make one sample, hence the halving;
  // the total is compared with the engine loop's count at the end.
  unsigned long long rawSamples = 0;
  for (int pane = 1; pane <= PaneCount; ++pane)
    rawSamples += e2e::ReadBytes(folder / ("Memo" + std::to_string(pane) + ".raw")).size() / 2;

  // The sample count over 22050 samples per second: 441000 samples are 20 s of audio. Divided by
  // the engine's time, it gives the real-time factor below.
  const double audio = double(engine.Samples) / 22050;
  std::printf("\ndemo run (the four texts of demo/, %llu blocks, %llu word selections, %.1f s of "
              "audio), medians of %d\n",
              engine.Blocks, engine.Selections, audio, options.Runs);
  std::printf("  engine alone, four texts one after another   %9.3f s  (%.0f x real time)\n",
              engineSeconds, audio / engineSeconds);
  std::printf("  bare cross-thread call                       %9.1f us x %llu = %.3f s\n",
              call * 1e6, engine.Selections, double(engine.Selections) * call);
  std::printf("  floor                                        %9.3f s\n", floor);
  std::printf("  Orvane, Start to Start back                  %9.3f s\n", program);
  std::printf("  program / floor                              %9.3f   (target <= 1.10)\n",
              program / floor);
  // Spreads what lies above the floor over the blocks: a program at 2.5 s with a floor of 2.1 s
  // and 2000 blocks gives 200 us per block.
  std::printf("  the rest: what the program adds per block     %9.1f us (lock, write, pane)\n",
              (program - floor) / double(engine.Blocks) * 1e6);
  // Measured separately under constant contention, so this is a guide to the lock's share of the
  // line above, not a part cut out of that same run.
  const double turn = MedianOfRuns(options.Runs, TimeLockTurn);
  std::printf("    of which the lock handed on, alone           %9.1f us x %llu = %.3f s\n",
              turn * 1e6, engine.Blocks, turn * double(engine.Blocks));
  // A difference means that the program and the engine loop did not speak the same amount, which
  // makes the comparison with the floor doubtful. It is reported without failing the benchmark.
  if (rawSamples != engine.Samples)
    std::printf("  note: the raw files hold %llu samples, the engine loop made %llu\n", rawSamples,
                engine.Samples);
  std::fflush(stdout);
}

// ------------------------------------------------------------ scale

struct ScaleFigures {
  double Engine = 0, Program = 0;
  unsigned long long Blocks = 0, Selections = 0;
  // Everything beyond the engine's time, divided by the selections. The bare cross-thread call is
  // not taken off here, unlike in the demo's floor. With 2 s of engine, 2.3 s of program and 3000
  // selections it is 100 us.
  double OwnPerSelection() const { return (Program - Engine) / double(Selections); }
};

// Times the engine alone and then the program on generated texts of one size, both stopping after
// ScaleBlocks blocks per channel. The equal cut-off keeps the 1 MB run short and lets the two
// sizes be compared by cost per selection.
ScaleFigures MeasureScale(const Options &options, EnginePathSetting &registry, size_t textBytes,
                          const char *name) {
  TestFolder folder;
  std::vector<std::string> files;
  for (int pane = 0; pane < PaneCount; ++pane)
    files.push_back(PaneText(textBytes, pane));
  const std::vector<std::string> texts = WriteTexts(folder, files);
  // The program loads the cut-off engine, which loads ours beside it.
  const std::string engineFolder = folder.MakeFolder("engine");
  // The cut-off engine takes the name VOCANTO.DLL, and the real one lies next to it as
  // VOCREAL.DLL. Both names must stay as they are, as the engine loop below opens the second
  // directly.
  e2e::CopyOneFile(WithBackslashes(ORVANE_BENCH_LIMITED_ENGINE),
                   JoinPath(engineFolder, "VOCANTO.DLL"));
  e2e::CopyOneFile(e2e::VocantoDllPath(), JoinPath(engineFolder, "VOCREAL.DLL"));
  // Set in this process's environment, which a child process inherits by default, so it has to be
  // there before the program starts.
  SetEnvironmentVariableA("ORVANE_BENCH_BLOCKS", std::to_string(options.ScaleBlocks).c_str());

  ScaleFigures figures;
  std::vector<double> engineRuns;
  {
    e2e::VocantoLibrary library(JoinPath(engineFolder, "VOCREAL.DLL"));
    for (int run = 0; run < options.Runs; ++run) {
      // This loop bypasses the cut-off DLL, so it needs the limit as an argument. It must be the
      // same number as in the environment variable, or Engine and Program would cover different
      // amounts of speech.
      const EngineLoopFigures loop = TimeEngineLoop(library, texts, options.ScaleBlocks);
      engineRuns.push_back(loop.Seconds);
      figures.Blocks = loop.Blocks;
      figures.Selections = loop.Selections;
    }
  }
  figures.Engine = Median(engineRuns);
  registry.Set(engineFolder);
  int run = 0;
  figures.Program = MedianOfRuns(options.Runs, [&] {
    return ProgramRunSeconds(options, folder, (std::string(name) + " texts").c_str(), ++run);
  });
  // A null value deletes the variable, so processes started later, such as the memory probe, do
  // not inherit the limit.
  SetEnvironmentVariableA("ORVANE_BENCH_BLOCKS", nullptr);
  return figures;
}

void MeasureScales(const Options &options, EnginePathSetting &registry) {
  const ScaleFigures small = MeasureScale(options, registry, 1024, "1 KB");
  const ScaleFigures large = MeasureScale(options, registry, 1024 * 1024, "1 MB");
  std::printf("\nscale (each channel cut off after %u blocks), medians of %d\n",
              options.ScaleBlocks, options.Runs);
  std::printf("  %-6s %7s %11s %11s %11s %22s\n", "texts", "blocks", "selections", "engine s",
              "program s", "program's own/selection");
  // The pairs hold references, so the figures are not copied; small and large outlive the loop.
  for (const auto &[name, f] :
       {std::pair<const char *, const ScaleFigures &>{"1 KB", small}, {"1 MB", large}})
    std::printf("  %-6s %7llu %11llu %11.3f %11.3f %19.1f us\n", name, f.Blocks, f.Selections,
                f.Engine, f.Program, f.OwnPerSelection() * 1e6);
  // Compares costs per selection, not run times, so a different number of selections in the two
  // texts does not distort it.
  std::printf("  program's own cost per selection, 1 MB / 1 KB: %.2f (target <= 2)\n",
              large.OwnPerSelection() / small.OwnPerSelection());
  std::fflush(stdout);
}

// ------------------------------------------------------------ memory

void MeasureMemory(const Options &options) {
  // Each size gets a process of its own, so the heap left by the first measurement cannot hide or
  // inflate the growth of the second.
  const MemoryFigures small = MeasureEngineMemory(ThisExe(), 1024, options.MemoryBlocks);
  const MemoryFigures large = MeasureEngineMemory(ThisExe(), 1024 * 1024, options.MemoryBlocks);
  std::printf(
      "\nmemory: four channels, %u blocks pulled from each; private bytes (PagefileUsage)\n",
      options.MemoryBlocks);
  std::printf("  %-6s %12s %12s %12s %16s\n", "texts", "base MB", "grown MB", "peak MB",
              "working set +MB");
  for (const auto &[name, f] :
       {std::pair<const char *, const MemoryFigures &>{"1 KB", small}, {"1 MB", large}})
    std::printf("  %-6s %12.2f %12.2f %12.2f %16.2f\n", name, f.BaseBytes / MB, f.Grown() / MB,
                f.PeakBytes / MB, f.WorkingSetGrowth / MB);
  // Subtracting the growth with 1 KB texts removes what four channels cost whatever the text. If
  // the growth is 6 MB with small texts and 14 MB with large ones, each channel accounts for 2 MB.
  std::printf("  per channel, 1 MB texts above 1 KB texts: %.2f MB (target <= 4)\n",
              (large.Grown() - small.Grown()) / PaneCount / MB);
  std::fflush(stdout);
}

Options ParseOptions(int argc, char **argv) {
  Options options;
  ForEachOptionPair(argc, argv, [&](const std::string &name, const std::string &value) {
    if (name == "--program") {
      options.Program = value;
    } else if (name == "--only") {
      // Checked here because main compares the name with each part in turn: a misspelt one would
      // match none, and the benchmark would end successfully without measuring anything.
      if (value != "demo" && value != "scale" && value != "memory")
        throw std::invalid_argument("--only takes demo, scale or memory");
      options.Only = value;
    } else if (name == "--runs") {
      options.Runs = static_cast<int>(PositiveNumber(name, value));
    } else if (name == "--scale-blocks") {
      options.ScaleBlocks = PositiveNumber(name, value);
    } else if (name == "--memory-blocks") {
      options.MemoryBlocks = PositiveNumber(name, value);
    } else {
      throw std::invalid_argument("unknown option " + name);
    }
  });
  return options;
}

} // namespace

int main(int argc, char **argv) {
  // Has to come before ParseOptions, which would refuse the switch as an unknown option or as a
  // name without a value.
  if (argc > 1 && std::strcmp(argv[1], MemoryProbeSwitch) == 0) {
    try {
      // Skips the executable's name and the switch, so the probe's argv[0] is already its first
      // argument, the text size. What it returns becomes the exit code of the process.
      return RunMemoryProbe(argc - 2, argv + 2);
    } catch (const std::exception &error) {
      std::fprintf(stderr, "memory probe failed: %s\n", error.what());
      return 1;
    }
  }
  try {
    const Options options = ParseOptions(argc, argv);
    std::printf("engine: %s\nprogram: %s\n", e2e::VocantoDllPath().c_str(),
                options.Program.c_str());
    std::fflush(stdout);
    {
      // Shared by the demo and scale parts, each of which points it at its own engine folder. The
      // end of the block restores the earlier registry state before the memory part, which does
      // not take the setting.
      EnginePathSetting registry;
      if (options.Only.empty() || options.Only == "demo")
        MeasureDemoRun(options, registry);
      if (options.Only.empty() || options.Only == "scale")
        MeasureScales(options, registry);
    }
    if (options.Only.empty() || options.Only == "memory")
      MeasureMemory(options);
    return 0;
  } catch (const std::exception &error) {
    std::fprintf(stderr, "benchmark failed: %s\n", error.what());
    return 1;
  }
}

// The speech run's speed: what the program adds to each block (lock, write, selection in the
// pane) against a bare loop of the same engine calls and writes, and how that cost grows from
// 1 KB to 1 MB texts in the panes; then where a block's time goes. Runs under Wine with a
// display; see README.md.
#include "BareLoop.h"
#include "Breakdown.h"
#include "OptionPairs.h"
#include "Paths.h"
#include "ProgramRun.h"
#include "Stopwatch.h"
#include "TestEngine.h"
#include "TestFolder.h"
#include "Workload.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

using e2e::TestFolder;

namespace {

struct Options {
  // Fewer blocks for the large texts: each costs several times more, and the selections
  // stride over the whole text either way.
  uint32_t SmallBlocksPerPane = 1000;
  uint32_t LargeBlocksPerPane = 250;
  int ProgramRuns = 3;
  // No command-line option changes this one. An odd count makes the median one of the measured
  // runs, not an average of two.
  int BareRuns = 5;
  std::string Program = e2e::OrvaneExePath();
};

// One text size's result. Both times are medians divided by the same Blocks, which is what allows
// Added to subtract one from the other.
struct Figures {
  unsigned long long Blocks = 0;
  double BarePerBlock = 0;    // seconds
  double ProgramPerBlock = 0; // seconds
  double Added() const { return ProgramPerBlock - BarePerBlock; }
};

double Microseconds(double seconds) { return seconds * 1e6; }

// -1 when the file cannot be opened.
long long FileSize(const std::string &path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
    return -1;
  // The size comes in two 32-bit halves; the high one is widened before the shift so that no bits
  // are lost. High 1 and low 0 give 4294967296.
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Proves that a program run wrote every block: a sample takes two bytes, and each pane must have
// spoken exactly BlocksPerPane blocks. A run that stopped early would otherwise pass for a fast
// one. A file that cannot be opened has size -1 and fails the same comparison. The 2LL makes the
// product 64 bits wide.
void CheckOutputs(const TestFolder &folder, const Workload &workload) {
  const long long want = 2LL * SamplesPerBlock * workload.BlocksPerPane;
  for (int pane = 1; pane <= PaneCount; ++pane) {
    const std::string raw = folder / ("Memo" + std::to_string(pane) + ".raw");
    if (FileSize(raw) != want)
      throw std::runtime_error(raw + " holds " + std::to_string(FileSize(raw)) + " bytes, not " +
                               std::to_string(want));
  }
}

// Measures one text size, first with the bare loop and then with the program, both on the same
// engine folder and the same texts. The registry setting belongs to the caller, so that both sizes
// share it; this function only points it at its own engine folder.
Figures Measure(const Workload &workload, const Options &options, EnginePathSetting &registry) {
  TestFolder folder;
  const std::string engineFolder = folder.MakeFolder("engine");
  e2e::InstallEngine("full", engineFolder, EngineConfig(workload));
  std::vector<std::string> texts;
  for (int pane = 0; pane < PaneCount; ++pane) {
    // The generator counts panes from 0, the file names from 1: pane 0 is written to Memo1.txt.
    texts.push_back(PaneText(workload.TextBytes, pane));
    e2e::WriteBytes(folder / ("Memo" + std::to_string(pane + 1) + ".txt"), texts.back());
  }

  Figures figures;
  // With the default of 1000 blocks per pane and four panes this is 4000 blocks.
  figures.Blocks = static_cast<unsigned long long>(workload.BlocksPerPane) * PaneCount;
  std::vector<double> bare;
  for (int run = 0; run < options.BareRuns; ++run) {
    unsigned long long blocks = 0;
    const double seconds = TimeBareLoop(engineFolder, texts, folder.Path(), blocks);
    // The bare loop must make as many blocks as the program is expected to, or the two costs per
    // block would not be comparable.
    if (blocks != figures.Blocks)
      throw std::runtime_error("the bare loop got " + std::to_string(blocks) + " blocks, not " +
                               std::to_string(figures.Blocks));
    bare.push_back(seconds / static_cast<double>(blocks));
  }
  figures.BarePerBlock = Median(bare);

  // Must come before the first program run, since the program finds its engine through this
  // registry value.
  registry.Set(engineFolder);
  std::vector<double> program;
  for (int run = 0; run < options.ProgramRuns; ++run) {
    int refusedCloses = 0;
    const double seconds = TimeProgramRun(options.Program, folder.Path(), refusedCloses);
    // TimeProgramRun returns only after the process has ended, so the files have their final size
    // here.
    CheckOutputs(folder, workload);
    program.push_back(seconds / static_cast<double>(figures.Blocks));
    std::printf("  %s texts, program run %d: %.2f s", workload.Name.c_str(), run + 1, seconds);
    if (refusedCloses > 0)
      std::printf(" (%d close request(s) refused after the run)", refusedCloses);
    std::printf("\n");
    // Shows each run's line at once even when the output goes to a pipe or a file; the runs can
    // take minutes.
    std::fflush(stdout);
  }
  figures.ProgramPerBlock = Median(program);
  return figures;
}

// The widths match the heading printed in main; change them together. The last column is the
// program's time over the bare loop's, so 1.0 would mean that the program adds nothing.
void PrintRow(const Workload &workload, const Figures &f) {
  std::printf("  %-6s %8llu %11.1f %11.1f %13.1f %9.1f\n", workload.Name.c_str(), f.Blocks,
              Microseconds(f.BarePerBlock), Microseconds(f.ProgramPerBlock),
              Microseconds(f.Added()), f.ProgramPerBlock / f.BarePerBlock);
}

// The parts were timed separately, so they need not add up to the program's time per block. The
// first two do not depend on the text size and have one column; the others compare the small text
// with the large one.
void PrintBreakdown(const Workload &small, const Workload &large, const BreakdownFigures &b) {
  std::printf("\nwhere a block's time goes, each part alone, microseconds\n");
  std::printf("  one block written (WriteFile, %u bytes)               %9.1f\n",
              SamplesPerBlock * 2, Microseconds(b.BlockWrite));
  std::printf("  lock handed on + an empty call on the main thread    %9.1f\n",
              Microseconds(b.CrossThread));
  std::printf("  %-52s %9s %9s\n", "one pane, text of", small.Name.c_str(), large.Name.c_str());
  std::printf("  %-52s %9ld %9ld\n", "  wrapped lines", b.Small.Lines, b.Large.Lines);
  std::printf("  %-52s %9.1f %9.1f\n", "  TMemo::Select's messages, not painted",
              Microseconds(b.Small.Select), Microseconds(b.Large.Select));
  std::printf("  %-52s %9.1f %9.1f\n", "  the same, then the pane repainted",
              Microseconds(b.Small.SelectAndRepaint), Microseconds(b.Large.SelectAndRepaint));
  std::printf("  %-52s %9.1f %9.1f\n", "  EM_LINEFROMCHAR of the text's last character",
              Microseconds(b.Small.LineAtEnd), Microseconds(b.Large.LineAtEnd));
}

Options ParseOptions(int argc, char **argv) {
  Options options;
  ForEachOptionPair(argc, argv, [&](const std::string &name, const std::string &value) {
    if (name == "--program")
      options.Program = value;
    else if (name == "--runs")
      options.ProgramRuns = static_cast<int>(PositiveNumber(name, value));
    else if (name == "--small-blocks")
      options.SmallBlocksPerPane = PositiveNumber(name, value);
    else if (name == "--large-blocks")
      options.LargeBlocksPerPane = PositiveNumber(name, value);
    else
      throw std::invalid_argument("unknown option " + name);
  });
  return options;
}

} // namespace

int main(int argc, char **argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    const Workload small{"1 KB", 1024, options.SmallBlocksPerPane};
    const Workload large{"1 MB", 1024 * 1024, options.LargeBlocksPerPane};
    std::printf("program: %s\n4 panes; blocks of %u samples, each selecting %u characters; "
                "medians of %d program runs\n",
                options.Program.c_str(), SamplesPerBlock, SelectionLength, options.ProgramRuns);
    std::fflush(stdout);

    Figures smallFigures, largeFigures;
    {
      // One setting spans both sizes, so the value it saved is the one from before the benchmark.
      // The block puts that value back before the tables are printed, and a failure in Measure
      // does so too while the exception unwinds to the handler below.
      EnginePathSetting registry;
      smallFigures = Measure(small, options, registry);
      largeFigures = Measure(large, options, registry);
    }

    std::printf("\nper block, microseconds\n");
    std::printf("  %-6s %8s %11s %11s %13s %9s\n", "texts", "blocks", "bare loop", "program",
                "program adds", "ratio");
    PrintRow(small, smallFigures);
    PrintRow(large, largeFigures);
    // The two ratios differ because the bare cost is in the first and not in the second. With 20
    // us bare for both sizes and a program at 30 us and 40 us, the first is 1.33 and the second
    // 2.00.
    std::printf("\nscale, 1 MB / 1 KB per block: program %.2f (target <= 2); what the program "
                "adds %.2f\n",
                largeFigures.ProgramPerBlock / smallFigures.ProgramPerBlock,
                largeFigures.Added() / smallFigures.Added());
    std::fflush(stdout);

    TestFolder folder;
    PrintBreakdown(small, large, MeasureBreakdown(small, large, folder.Path()));
    return 0;
  } catch (const std::exception &error) {
    std::fprintf(stderr, "benchmark failed: %s\n", error.what());
    return 1;
  }
}

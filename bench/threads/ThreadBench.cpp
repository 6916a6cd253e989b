// How the engine scales over threads: 1, 2, 4 and 8 threads, each speaking the same long text on
// a channel of its own, all started at once. Prints the audio seconds made per wall second and
// that rate as a ratio to one thread's, the median of several runs, against the target of
// 0.85 x min(threads, cores) at four threads.
//
//   threadbench TEXT [RUNS]                     core channels on std::threads (any build)
//   threadbench TEXT [RUNS] --dll VOCANTO.DLL   the same, and the library's calls beside them
//                                               (on Windows or under Wine)
//
// Through the library at most four channels live at once, so its rows stop at four threads.
#include "vocanto/core/Channel.h"

#ifdef _WIN32
#include "engine/VOcantoCalls.h"
#include <windows.h>
#else
#include <time.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Speaks the whole text in the first voice on a channel of its own; the number of samples made.
// Every thread speaks in the same voice, so the rates compare like with like.
using Speaker = std::function<uint64_t(const std::string &text)>;

uint64_t SpeakOnCoreChannel(const std::string &text) {
  vocanto::Channel channel(vocanto::Voices().front(), vocanto::ChannelSettings{});
  channel.SetText(text.data(), text.size());
  vocanto::Block block;
  uint64_t samples = 0;
  while (channel.NextBlock(block))
    samples += block.size;
  return samples;
}

#ifdef _WIN32
class LibrarySpeaker {
public:
  explicit LibrarySpeaker(const char *path) : module_(LoadLibraryA(path)) {
    if (!module_)
      return;
    calls_.BindFrom(module_);
    char folder[MAX_PATH], file[MAX_PATH];
    // Per-user data of its own, so the user's lexicon and preferences play no part.
    if (GetTempPathA(MAX_PATH, folder) && GetTempFileNameA(folder, "vtb", 0, file) &&
        DeleteFileA(file) && CreateDirectoryA(file, nullptr)) {
      folder_ = file;
      ready_ = vocanto::IsTrue(calls_.vocantoInitializeFrom(file));
    }
  }
  ~LibrarySpeaker() {
    if (ready_)
      calls_.vocantoClose();
    if (!folder_.empty()) {
      DeleteFileA((folder_ + "\\Preferences.txt").c_str());
      DeleteFileA((folder_ + "\\Lexicon.txt").c_str());
      RemoveDirectoryA(folder_.c_str());
    }
    if (module_)
      FreeLibrary(module_);
  }
  bool Ready() const { return ready_; }

  uint64_t Speak(const std::string &text) const {
    char name[101] = {};
    calls_.vocantoGetVoiceName(1, name, 100);
    const vocanto::Handle voiceHandle = calls_.vocantoCreateVoice(name);
    const vocanto::Handle channel = calls_.vocantoCreateChannel(voiceHandle, 0, 0);
    uint64_t samples = 0;
    if (channel) {
      calls_.vocantoSetInputText(channel, text.c_str());
      uint32_t size = 0, position = 0, length = 0, number = 0;
      const int16_t *block = nullptr;
      while (vocanto::IsTrue(
          calls_.vocantoGetPhone(channel, &number, &size, &block, &position, &length)))
        samples += size;
      calls_.vocantoDeleteChannel(channel);
    }
    calls_.vocantoDeleteVoice(voiceHandle);
    return samples;
  }

private:
  HMODULE module_;
  vocanto::Calls calls_;
  std::string folder_;
  bool ready_ = false;
};
#endif

// The calling thread's CPU time so far: beside the wall time it tells waiting (for a lock, say)
// from running slower (cores shared with other work).
double ThreadCpuSeconds() {
#ifdef _WIN32
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto seconds = [](FILETIME t) {
    return double(uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime) * 1e-7;
  };
  return seconds(kernel) + seconds(user);
#else
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
#endif
}

struct Run {
  double wallSeconds = 0;
  double audioSeconds = 0;
  double cpuSecondsPerThread = 0;
};

// All threads wait at the gate, so they start together; the clock runs until the last is done.
Run RunThreads(int threads, const std::string &text, const Speaker &speak) {
  std::mutex lock;
  std::condition_variable opened;
  bool open = false;
  std::atomic<uint64_t> samples{0};
  std::vector<double> cpu(threads);
  std::vector<std::thread> workers;
  for (int k = 0; k < threads; ++k)
    workers.emplace_back([&, k] {
      {
        std::unique_lock<std::mutex> hold(lock);
        opened.wait(hold, [&] { return open; });
      }
      const double before = ThreadCpuSeconds();
      samples += speak(text);
      cpu[k] = ThreadCpuSeconds() - before;
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(50)); // every thread at the gate
  const auto start = std::chrono::steady_clock::now();
  {
    std::lock_guard<std::mutex> hold(lock);
    open = true;
  }
  opened.notify_all();
  for (std::thread &worker : workers)
    worker.join();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  double cpuSum = 0;
  for (double seconds : cpu)
    cpuSum += seconds;
  return {wall.count(), double(samples) / vocanto::SampleRate, cpuSum / threads};
}

size_t WordCount(const std::string &text) {
  size_t words = 0;
  bool inWord = false;
  for (unsigned char c : text) {
    const bool space = c <= ' ';
    words += inWord && space;
    inWord = !space;
  }
  return words + inWord;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Variant {
  const char *title;
  std::vector<int> threadCounts;
  Speaker speak;
};

// The runs of every row of every variant come in rounds, one of each row per round, so a change
// in the machine's load meanwhile touches all rows alike.
void Measure(const std::vector<Variant> &variants, const std::string &text, int runs) {
  std::vector<std::vector<std::vector<Run>>> results(variants.size());
  for (size_t v = 0; v < variants.size(); ++v)
    results[v].resize(variants[v].threadCounts.size());
  for (int round = 0; round < runs; ++round)
    for (size_t v = 0; v < variants.size(); ++v)
      for (size_t row = 0; row < variants[v].threadCounts.size(); ++row)
        results[v][row].push_back(
            RunThreads(variants[v].threadCounts[row], text, variants[v].speak));

  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  for (size_t v = 0; v < variants.size(); ++v) {
    std::printf("%s (%u cores seen, median of %d runs)\n", variants[v].title, cores, runs);
    std::printf(
        "  threads  wall s  CPU s per thread  audio s  audio s per wall s  ratio to 1  target\n");
    double single = 0;
    for (size_t row = 0; row < variants[v].threadCounts.size(); ++row) {
      const int threads = variants[v].threadCounts[row];
      std::vector<double> rates, walls, cpu;
      for (const Run &r : results[v][row]) {
        rates.push_back(r.audioSeconds / r.wallSeconds);
        walls.push_back(r.wallSeconds);
        cpu.push_back(r.cpuSecondsPerThread);
      }
      const double rate = Median(rates);
      if (threads == 1)
        single = rate;
      const double ratio = rate / single;
      const double ideal = std::min<double>(threads, cores);
      std::printf("  %7d  %6.2f  %16.2f  %7.1f  %18.1f  %10.2f", threads, Median(walls),
                  Median(cpu), results[v][row].back().audioSeconds, rate, ratio);
      if (threads == 4)
        std::printf("  >= %.2f %s", 0.85 * ideal, ratio >= 0.85 * ideal ? "met" : "NOT MET");
      std::printf("\n");
    }
  }
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: threadbench TEXT [RUNS] [--dll VOCANTO.DLL]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (sample.empty()) {
    std::fprintf(stderr, "threadbench: cannot read %s\n", argv[1]);
    return 2;
  }
  int runs = 5;
  const char *dll = nullptr;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--dll" && i + 1 < argc)
      dll = argv[++i];
    else
      runs = std::max(1, std::atoi(argv[i]));
  }
  // About 4,300 words per thread: the sample repeated.
  std::string text;
  while (WordCount(text) < 4200)
    text += sample + "\r\n";
  std::printf("each thread speaks %zu bytes, %zu words, in a voice and channel of its own\n",
              text.size(), WordCount(text));

  const Variant core{"core channels on std::threads", {1, 2, 4, 8}, SpeakOnCoreChannel};
  if (!dll) {
    Measure({core}, text, runs);
    return 0;
  }
#ifdef _WIN32
  const LibrarySpeaker library(dll);
  if (!library.Ready()) {
    std::fprintf(stderr, "threadbench: cannot load and initialise %s\n", dll);
    return 1;
  }
  // The core's rows beside the library's, in the same rounds: what the library adds to them.
  Measure({core,
           {"VOCANTO.DLL's calls, a voice and a channel per thread",
            {1, 2, 4},
            [&](const std::string &t) { return library.Speak(t); }}},
          text, runs);
  return 0;
#else
  std::fprintf(stderr, "threadbench: --dll needs a Windows build\n");
  return 2;
#endif
}

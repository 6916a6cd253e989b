/*
 * Loads the engine library straight from a folder, binds the seven calls the timing needs and
 * drives them in one thread. Each text gets its own voice, channel and output file, and blocks are
 * pulled and written until the engine reports no more. A failed load, a missing export or a failed
 * write leaves as an exception, so a returned time stands for a complete run.
 */
#include "BareLoop.h"

#include "Paths.h"
#include "Stopwatch.h"
#include "Workload.h"
#include "engine/VOcantoExports.h"
#include "platform/Handles.h"

#include <stdexcept>

using e2e::JoinPath;

namespace {

// Owns the loaded module. Copying is barred because two owners would both free it, and a bound
// function may be called only while this object lives.
class Library {
public:
  explicit Library(const std::string &path) : Module_(LoadLibraryA(path.c_str())) {
    if (!Module_)
      throw std::runtime_error("cannot load " + path + " (error " + std::to_string(GetLastError()) +
                               ")");
  }
  Library(const Library &) = delete;
  Library &operator=(const Library &) = delete;
  ~Library() { FreeLibrary(Module_); }

  // The caller picks the function type and nothing checks it against the export. The step through
  // void (*)() is the usual way to convert a FARPROC without a cast warning.
  template <typename Function> Function Bind(const char *name) const {
    auto address =
        reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(Module_, name)));
    if (!address)
      throw std::runtime_error(std::string("the engine has no ") + name);
    return address;
  }

private:
  HMODULE Module_;
};

} // namespace

double TimeBareLoop(const std::string &engineFolder, const std::vector<std::string> &texts,
                    const std::string &outputFolder, unsigned long long &blocks) {
  Library engine(JoinPath(engineFolder, "VOCANTO.DLL"));
  auto getVoiceCount = engine.Bind<vocanto::GetVoiceCountFn>("vocantoGetVoiceCount");
  auto createVoice = engine.Bind<vocanto::CreateVoiceFn>("vocantoCreateVoice");
  auto createChannel = engine.Bind<vocanto::CreateChannelFn>("vocantoCreateChannel");
  auto setInputText = engine.Bind<vocanto::SetInputTextFn>("vocantoSetInputText");
  auto getPhone = engine.Bind<vocanto::GetPhoneFn>("vocantoGetPhone");
  auto deleteChannel = engine.Bind<vocanto::DeleteChannelFn>("vocantoDeleteChannel");
  auto deleteVoice = engine.Bind<vocanto::DeleteVoiceFn>("vocantoDeleteVoice");
  // The first call reads engine.cfg; the program does that at start-up, before Start.
  getVoiceCount();

  blocks = 0;
  // The seconds include creating and deleting voices and channels, and opening and closing the
  // files.
  Stopwatch clock;
  for (size_t pane = 0; pane < texts.size(); ++pane) {
    const vocanto::Handle voice = createVoice(VoiceOfPane(static_cast<int>(pane)));
    const vocanto::Handle channel = createChannel(voice, 0, 0);
    setInputText(channel, texts[pane].c_str());
    const std::string outputPath = JoinPath(outputFolder, "bare" + std::to_string(pane) + ".raw");
    UniqueHandle output(CreateFileA(outputPath.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!output.Valid())
      throw std::runtime_error("cannot create " + outputPath);
    uint32_t ignored = 0, size = 0, start = 0, length = 0;
    const int16_t *block = nullptr;
    while (vocanto::IsTrue(getPhone(channel, &ignored, &size, &block, &start, &length))) {
      DWORD written = 0;
      // The size counts 16-bit samples, so 500 samples are 1000 bytes. A write that succeeds but
      // comes up short also ends the run.
      if (!WriteFile(output.Get(), block, size * 2, &written, nullptr) || written != size * 2)
        throw std::runtime_error("cannot write " + outputPath);
      ++blocks;
    }
    // File, channel, voice: the order in which the program's FinishSpeech gives them back.
    output.Reset();
    deleteChannel(channel);
    deleteVoice(voice);
  }
  return clock.Seconds();
}

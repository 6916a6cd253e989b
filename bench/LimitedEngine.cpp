// A VOCANTO.DLL for the scale benchmark: our engine, loaded from VOCREAL.DLL beside this library,
// with every channel cut off after a fixed number of blocks (the environment variable
// ORVANE_BENCH_BLOCKS, read at vocantoInitialize; no limit when it is unset). A run on 1 MB texts
// then ends after as many blocks as one on 1 KB texts. The ten calls the program makes go
// through; the other exports are there (the program binds all 42) and do nothing.
#include "engine/VOcantoCalls.h"

#include <windows.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

class Lock {
public:
  explicit Lock(CRITICAL_SECTION &section) : section_(section) { EnterCriticalSection(&section_); }
  ~Lock() { LeaveCriticalSection(&section_); }
  Lock(const Lock &) = delete;
  Lock &operator=(const Lock &) = delete;

private:
  CRITICAL_SECTION &section_;
};

struct RealEngine {
  HMODULE module = nullptr;
  vocanto::Calls calls;
};

// The one state of this library: the real engine and the blocks each channel has delivered.
struct Proxy {
  Proxy() { InitializeCriticalSection(&section); }
  CRITICAL_SECTION section;
  RealEngine real;
  unsigned long limit = ~0ul;
  std::map<vocanto::Handle, unsigned long> delivered;
};

Proxy &TheProxy() {
  static Proxy proxy;
  return proxy;
}

bool LoadReal(RealEngine &real) {
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&TheProxy), &self);
  char path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameA(self, path, MAX_PATH);
  std::string folder(path, length);
  folder.erase(folder.find_last_of('\\') + 1);
  real.module = LoadLibraryA((folder + "VOCREAL.DLL").c_str());
  if (!real.module)
    return false;
  real.calls.BindFrom(real.module);
  return !real.calls.MissingProgramCall();
}

const vocanto::Calls &Real() { return TheProxy().real.calls; }

} // namespace

extern "C" vocanto::Bool32 __stdcall vocantoInitialize() {
  Proxy &proxy = TheProxy();
  if (!proxy.real.module && !LoadReal(proxy.real))
    return 0;
  if (const char *limit = std::getenv("ORVANE_BENCH_BLOCKS"))
    proxy.limit = std::strtoul(limit, nullptr, 10);
  return proxy.real.calls.vocantoInitialize();
}

extern "C" void __stdcall vocantoClose() { Real().vocantoClose(); }

extern "C" uint32_t __stdcall vocantoGetVoiceCount() { return Real().vocantoGetVoiceCount(); }

extern "C" int32_t __stdcall vocantoGetVoiceName(uint32_t voice, char *buffer, uint32_t capacity) {
  return Real().vocantoGetVoiceName(voice, buffer, capacity);
}

extern "C" vocanto::Handle __stdcall vocantoCreateVoice(const char *name) {
  return Real().vocantoCreateVoice(name);
}

extern "C" void __stdcall vocantoDeleteVoice(vocanto::Handle voice) {
  Real().vocantoDeleteVoice(voice);
}

extern "C" vocanto::Handle __stdcall vocantoCreateChannel(vocanto::Handle voice, uint32_t a,
                                                          uint32_t b) {
  const vocanto::Handle channel = Real().vocantoCreateChannel(voice, a, b);
  Proxy &proxy = TheProxy();
  Lock lock(proxy.section);
  proxy.delivered[channel] = 0;
  return channel;
}

extern "C" void __stdcall vocantoDeleteChannel(vocanto::Handle channel) {
  Proxy &proxy = TheProxy();
  {
    Lock lock(proxy.section);
    proxy.delivered.erase(channel);
  }
  proxy.real.calls.vocantoDeleteChannel(channel);
}

extern "C" void __stdcall vocantoSetInputText(vocanto::Handle channel, const char *text) {
  Proxy &proxy = TheProxy();
  {
    Lock lock(proxy.section);
    proxy.delivered[channel] = 0;
  }
  proxy.real.calls.vocantoSetInputText(channel, text);
}

extern "C" vocanto::Bool32 __stdcall vocantoGetPhone(vocanto::Handle channel, uint32_t *ignored,
                                                     uint32_t *blockSize, const int16_t **block,
                                                     uint32_t *textPosition, uint32_t *textLength) {
  Proxy &proxy = TheProxy();
  {
    Lock lock(proxy.section);
    if (proxy.delivered[channel]++ >= proxy.limit)
      return 0;
  }
  return proxy.real.calls.vocantoGetPhone(channel, ignored, blockSize, block, textPosition,
                                          textLength);
}

// Every export the program binds but never calls (the .def file names them all after this one).
extern "C" uint32_t __stdcall vocantoUnused() { return 0; }

/*
 * Keeps the live voices and channels under numeric handles and hands out each channel's sample
 * blocks as the configuration plans them. An export constructs a Call, which counts itself in,
 * reaches the single Engine and writes its log line when destroyed. A channel is made from a live
 * voice, takes a text, which settles its block list, and then gives up one block per NextBlock. It
 * holds its own copy of the voice's name, so it outlives the voice. Calls from several threads
 * share the handle tables, which state_ guards.
 */
#include "Engine.h"

#include "Blocks.h"
#include "ProgramWindow.h"

#include <cstring>

namespace testengine {
namespace {

volatile LONG callsInside = 0;

std::wstring ModuleFolder() {
  HMODULE module = nullptr;
  // The function's own address selects the module that contains it, so the folder is the DLL's and
  // not the program's. The reference count stays as it was, so no FreeLibrary is owed.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ModuleFolder), &module);
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    // A result equal to the buffer size means the path was cut off, so the buffer doubles and the
    // call is repeated. A failure returns 0 and ends the loop with an empty path.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // The separator is kept, so a file name can be appended directly. Without one, npos + 1 wraps to
  // 0 and the folder is empty.
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// Empty when the file is absent or unreadable: the defaults then hold.
std::string ReadFileBytes(const std::wstring &path) {
  UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  std::string bytes;
  if (!file.Valid())
    return bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
    bytes.append(buffer, got);
  return bytes;
}

} // namespace

bool Readable(const void *address, size_t size) {
  auto p = static_cast<const char *>(address);
  const char *end = p + size;
  while (p < end) {
    MEMORY_BASIC_INFORMATION info;
    if (VirtualQuery(p, &info, sizeof info) == 0 || info.State != MEM_COMMIT ||
        (info.Protect & (PAGE_NOACCESS | PAGE_GUARD)) != 0)
      return false;
    // Protection is uniform within a region, so one query covers it all; a range that crosses into
    // the next region takes another round.
    p = static_cast<const char *>(info.BaseAddress) + info.RegionSize;
  }
  return true;
}

Engine &Engine::Instance() {
  static Engine engine(ModuleFolder());
  return engine;
}

Engine::Engine(const std::wstring &folder)
    : config_(ParseEngineConfig(ReadFileBytes(folder + L"engine.cfg"))) {
  if (config_.logCalls)
    log_.emplace(folder + L"calls.log");
}

void Engine::Write(const LogLine &line) {
  if (log_)
    log_->Write(line);
}

Handle Engine::CreateVoice(const std::string &name) {
  if (config_.refusedVoices.count(name))
    return 0;
  ScopedLock lock(state_);
  // Counting up before use makes 100001 the first voice handle. Numbers are not reused after a
  // delete, and 0 stays free to mean refusal.
  voices_[++lastVoice_] = name;
  return lastVoice_;
}

std::optional<std::string> Engine::VoiceName(Handle voice) {
  ScopedLock lock(state_);
  auto found = voices_.find(voice);
  if (found == voices_.end())
    return std::nullopt;
  return found->second;
}

void Engine::DeleteVoice(Handle voice) {
  ScopedLock lock(state_);
  voices_.erase(voice);
}

Handle Engine::CreateChannel(Handle voice) {
  ScopedLock lock(state_);
  auto found = voices_.find(voice);
  if (found == voices_.end() || config_.refusedChannels.count(found->second))
    return 0;
  channels_[++lastChannel_].voiceName = found->second;
  return lastChannel_;
}

std::optional<std::string> Engine::ChannelVoiceName(Handle channel) {
  ScopedLock lock(state_);
  auto found = channels_.find(channel);
  if (found == channels_.end())
    return std::nullopt;
  return found->second.voiceName;
}

void Engine::SetInputText(Handle handle, const char *text) {
  ScopedLock lock(state_);
  auto found = channels_.find(handle);
  if (found == channels_.end())
    return;
  Channel &channel = found->second;
  channel.text = text;
  channel.textCopy = text ? text : "";
  // A configured list wins even when it is empty, in which case the channel has no block to give.
  // Only a voice name without an entry gets blocks derived from the text.
  auto explicitBlocks = config_.blocks.find(channel.voiceName);
  channel.blocks = explicitBlocks != config_.blocks.end() ? explicitBlocks->second
                                                          : WordBlocks(channel.textCopy);
  channel.nextBlock = 0;
}

std::optional<Delivery> Engine::NextBlock(Handle handle) {
  ScopedLock lock(state_);
  auto found = channels_.find(handle);
  if (found == channels_.end())
    return std::nullopt;
  Channel &channel = found->second;
  // Checked before the end test, so the call that finds no block left also notices a changed text.
  CheckText(handle, channel);
  if (channel.nextBlock >= channel.blocks.size())
    return std::nullopt;
  Delivery delivery;
  delivery.index = channel.nextBlock++;
  delivery.plan = channel.blocks[delivery.index];
  FillBlock(delivery.index, delivery.plan.size, channel.samples);
  // A valid address also for an empty block.
  channel.samples.reserve(1);
  delivery.samples = channel.samples.data();
  return delivery;
}

void Engine::DeleteChannel(Handle handle) {
  ScopedLock lock(state_);
  auto found = channels_.find(handle);
  if (found == channels_.end())
    return;
  CheckText(handle, found->second);
  channels_.erase(found);
}

void Engine::CheckText(Handle handle, const Channel &channel) {
  if (!channel.text)
    return;
  // Comparing the NUL as well catches a text that only grew: "abc" turned into "abcd" differs at
  // the fourth byte.
  size_t size = channel.textCopy.size() + 1; // with its NUL
  if (Readable(channel.text, size) &&
      std::memcmp(channel.text, channel.textCopy.c_str(), size) == 0)
    return;
  Write(LogLine("TEXTCHANGED").Field(std::to_string(handle)));
}

// The second of two threads inside raises the counter to 2 and is the one marked as overlapping;
// the first saw 1.
Call::Call(const char *function)
    : function_(function), overlap_(InterlockedIncrement(&callsInside) > 1),
      engine_(Engine::Instance()), line_(function) {
  DWORD thread = GetCurrentThreadId();
  if (overlap_)
    engine_.Write(LogLine("OVERLAP").Field(function).Field(std::to_string(thread)));
  if (engine_.Config().logCalls) {
    line_.Field(std::to_string(thread))
        .Field(std::to_string(GetThreadPriority(GetCurrentThread())))
        .Field(std::string(1, StartButtonState()));
  }
}

Call::~Call() {
  // The line goes out before the count drops, so a thread arriving during the write still counts
  // as overlapping.
  engine_.Write(line_);
  InterlockedDecrement(&callsInside);
}

void Call::ApplyRules(const std::string *voiceName) {
  const EngineConfig &config = engine_.Config();
  // Close requests are posted before any sleep, so the program can receive them while this call is
  // still waiting. Matching delays add up: rules of 100 and 250 ms hold the call for 350 ms.
  for (const CallRule &rule : config.closeRequests) {
    if (rule.Matches(function_, voiceName))
      PostCloseRequest();
  }
  for (const CallRule &rule : config.delays) {
    if (rule.Matches(function_, voiceName))
      Sleep(rule.milliseconds);
  }
}

} // namespace testengine

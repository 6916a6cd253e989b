/*
 * Keeps the voices, channels and per-user data behind the library's calls and turns a channel's
 * state into speech. Calls on a channel go through OnChannel, which finds its slot under the
 * handle lock, releases that, and works under the slot's own lock. Each text starts from an order
 * made by OrderFor, a snapshot of the channel's settings and the user data, read block by block
 * here or handed to a speaker thread. The user data lock may be taken inside a channel's lock, so
 * never take a channel's lock while holding it.
 */
#include "vocanto/dll/Session.h"

#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/synthesis/Voices.h"
#include "vocanto/core/text/Windows1252.h"
#include "vocanto/dll/UserFolder.h"

#include <cstring>

namespace vocanto::dll {
namespace {

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

} // namespace

// Only divides, without checking ranges: tempo 150 gives 1.5, balance -50 gives -0.5.
SoundOptions SoundFromPercent(int32_t tempo, int32_t volume, int32_t balance) {
  SoundOptions sound;
  sound.tempo = tempo / 100.0f;
  sound.volume = volume / 100.0f;
  sound.balance = balance / 100.0f;
  return sound;
}

Session::Session(std::string folder, HandleCounter &handles)
    : folder_(std::move(folder)), lexicon_(std::make_shared<const UserLexicon>()),
      handles_(handles) {}

// Everything is parsed into locals and taken over only at the end, so a failure leaves the
// session's data as it was. A missing file is no failure: its defaults stay. No lock is taken
// here.
bool Session::Load() {
  if (folder_.empty() || !EnsureFolder(folder_))
    return false;
  std::string bytes;
  Preferences preferences;
  switch (ReadWholeFile(PreferencesPath(), bytes)) {
  case FileRead::Missing:
    break;
  case FileRead::Read:
    if (!ParsePreferences(bytes, preferences))
      return false;
    break;
  case FileRead::Failed:
    return false;
  }
  auto lexicon = std::make_shared<UserLexicon>();
  switch (ReadWholeFile(LexiconPath(), bytes)) {
  case FileRead::Missing:
    break;
  case FileRead::Read: {
    LexiconEntries entries;
    if (!ParseLexicon(bytes, entries))
      return false;
    for (const auto &[word, transcription] : entries)
      if (!lexicon->Add(word, transcription))
        return false; // not notation this engine reads: as damaged as a wrong checksum
    break;
  }
  case FileRead::Failed:
    return false;
  }
  preferences_ = preferences;
  lexicon_ = std::move(lexicon);
  return true;
}

uint32_t Session::CreateVoice(const char *name) {
  // An empty name asks for the user's preferred voice (the first voice until one is set).
  std::string preferred;
  if (name && !*name) {
    preferred = Prefs().voiceName;
    name = preferred.empty() ? Voices().front().name : preferred.c_str();
  }
  const VoiceSpec *voice = name ? vocanto::FindVoice(name) : nullptr;
  if (!voice)
    return 0;
  std::unique_lock<SharedLock> hold(handlesLock_);
  // Counted and added under one exclusive hold, so two threads cannot both take the last place. A
  // refused call uses up no handle.
  if (voices_.size() >= MaxVoices)
    return 0;
  const uint32_t handle = handles_.Next();
  voices_.emplace(handle, voice);
  return handle;
}

void Session::DeleteVoice(uint32_t voice) {
  std::unique_lock<SharedLock> hold(handlesLock_);
  voices_.erase(voice);
}

const VoiceSpec *Session::FindVoice(uint32_t voice) const {
  std::shared_lock<SharedLock> hold(handlesLock_);
  const auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : found->second;
}

uint32_t Session::CreateChannel(uint32_t voice) {
  auto slot = std::make_shared<ChannelSlot>();
  {
    // This lock is released before the handle lock is taken. The slot needs no locking yet, as no
    // other thread can see it before it is in the map.
    std::lock_guard<std::mutex> hold(userDataLock_);
    slot->state.sound =
        SoundFromPercent(preferences_.tempo, preferences_.volume, preferences_.balance);
    slot->state.tuning = newChannelTuning_;
  }
  std::unique_lock<SharedLock> hold(handlesLock_);
  const auto found = voices_.find(voice);
  if (found == voices_.end() || channels_.size() >= MaxChannels)
    return 0;
  // A copy, so the channel keeps its voice after the voice's handle is deleted.
  slot->state.voice = *found->second;
  const uint32_t handle = handles_.Next();
  channels_.emplace(handle, std::move(slot));
  return handle;
}

void Session::DeleteChannel(uint32_t channel) {
  // Outlives the inner block, so a channel freed here is destroyed after the handle lock is
  // released and holds up no other call.
  std::shared_ptr<ChannelSlot> deleted;
  {
    std::unique_lock<SharedLock> hold(handlesLock_);
    const auto found = channels_.find(channel);
    if (found == channels_.end())
      return;
    deleted = std::move(found->second);
    channels_.erase(found);
  }
  // A call still in progress on the channel keeps it until that call is done.
}

template <typename Work> bool Session::OnChannel(uint32_t channel, Work work) {
  std::shared_ptr<ChannelSlot> slot;
  {
    std::shared_lock<SharedLock> hold(handlesLock_);
    const auto found = channels_.find(channel);
    if (found == channels_.end())
      return false;
    slot = found->second;
  }
  // Taken only after the handle lock is released, or a long synthesis would block creating and
  // deleting. A channel deleted while this waits still gets its work done, since slot keeps it
  // alive.
  std::lock_guard<std::mutex> hold(slot->lock);
  return work(slot->state);
}

// The caller holds the channel's lock. The reading modes and the lexicon are taken under one hold
// of the user data lock, so they belong to the same moment.
std::unique_ptr<SpeechOrder> Session::OrderFor(const ChannelState &state) const {
  auto order = std::make_unique<SpeechOrder>();
  order->voice = state.voice;
  order->settings.sound = state.sound;
  order->settings.tuning = state.tuning;
  std::lock_guard<std::mutex> hold(userDataLock_);
  order->settings.reading = preferences_.reading;
  order->lexicon = lexicon_;
  return order;
}

bool Session::SetInputText(uint32_t channel, const char *text) {
  return OnChannel(channel, [&](ChannelState &state) {
    // A new channel for every text: it takes the settings as they are now.
    state.speaking.reset();
    // The old channel had to go first: it was given a plain pointer to the lexicon that the old
    // order keeps alive. The new order does the same for the new channel.
    state.order = OrderFor(state);
    ChannelSettings settings = state.order->settings;
    settings.lexicon = state.order->lexicon.get();
    state.speaking = std::make_unique<Channel>(state.voice, settings);
    const char *read = text ? text : "";
    state.speaking->SetText(read, std::strlen(read));
    state.blockNumber = 0;
    return true;
  });
}

bool Session::NextBlock(uint32_t channel, Block &block, uint32_t &number) {
  return OnChannel(channel, [&](ChannelState &state) {
    if (!state.speaking || !state.speaking->NextBlock(block))
      return false;
    // Counts only blocks handed out: 0, 1, 2 and so on. At the end of the text number is left
    // untouched.
    number = state.blockNumber++;
    return true;
  });
}

bool Session::SetVoice(uint32_t channel, uint32_t voice) {
  // Looked up before OnChannel, as both take the handle lock. A voice deleted in between is still
  // set.
  const VoiceSpec *found = FindVoice(voice);
  return found && OnChannel(channel, [&](ChannelState &state) {
           state.voice = *found;
           return true;
         });
}

bool Session::SetTempo(uint32_t channel, int32_t percent) {
  // The range is checked before the channel is looked for, so a bad value changes nothing. The new
  // value waits in the state for the next order.
  return InRange(percent, MinTempoPercent, MaxTempoPercent) &&
         OnChannel(channel, [&](ChannelState &state) {
           state.sound.tempo = percent / 100.0f;
           return true;
         });
}

bool Session::SetVolume(uint32_t channel, int32_t percent) {
  return InRange(percent, MinVolumePercent, MaxVolumePercent) &&
         OnChannel(channel, [&](ChannelState &state) {
           state.sound.volume = percent / 100.0f;
           return true;
         });
}

bool Session::SetBalance(uint32_t channel, int32_t percent) {
  return InRange(percent, MinBalancePercent, MaxBalancePercent) &&
         OnChannel(channel, [&](ChannelState &state) {
           state.sound.balance = percent / 100.0f;
           return true;
         });
}

bool Session::SetTuning(uint32_t channel, const Tuning &tuning) {
  // The handle counter skips 0, so no channel can have this number.
  if (channel == 0) {
    std::lock_guard<std::mutex> hold(userDataLock_);
    newChannelTuning_ = tuning;
    return true;
  }
  return OnChannel(channel, [&](ChannelState &state) {
    state.tuning = tuning;
    return true;
  });
}

bool Session::Speak(uint32_t channel, const char *text) {
  std::unique_ptr<SpeechOrder> order;
  if (!text || !OnChannel(channel, [&](ChannelState &state) {
        order = OrderFor(state);
        return true;
      }))
    return false;
  // The text is copied and the thread started after the channel's lock is released; the channel's
  // own text and block number are not touched.
  order->text = text;
  return speaker_.Start(std::move(*order));
}

bool Session::SpeakToFile(uint32_t channel, const char *text, const char *path, HANDLE finished) {
  std::unique_ptr<SpeechOrder> order;
  if (!text || !path || !*path || !OnChannel(channel, [&](ChannelState &state) {
        order = OrderFor(state);
        return true;
      }))
    return false;
  order->text = text;
  return fileSpeaker_.Start(std::move(*order), path, finished);
}

Preferences Session::Prefs() const {
  std::lock_guard<std::mutex> hold(userDataLock_);
  return preferences_;
}

// change works on a copy, which replaces the preferences only once it is on disk. It runs under
// the user data lock, so it must not call back into the session for preferences, lexicon or a new
// order.
bool Session::ChangePreferences(const std::function<void(Preferences &)> &change) {
  std::lock_guard<std::mutex> hold(userDataLock_);
  Preferences changed = preferences_;
  change(changed);
  if (!ReplaceFile(PreferencesPath(), SerializePreferences(changed)))
    return false;
  preferences_ = changed;
  return true;
}

bool Session::ChangeWord(const std::string &word, const std::string &transcription) {
  if (!StorableWord(word))
    return false;
  std::lock_guard<std::mutex> hold(userDataLock_);
  // Edits a copy, as running channels may be reading the current lexicon. Removing an unknown word
  // fails before the file is touched.
  auto changed = std::make_shared<UserLexicon>(*lexicon_);
  const bool done =
      transcription.empty() ? changed->Remove(word) : changed->Add(word, transcription);
  if (!done || !ReplaceFile(LexiconPath(), SerializeLexicon(changed->Entries())))
    return false;
  lexicon_ = std::move(changed);
  return true;
}

std::shared_ptr<const UserLexicon> Session::Lexicon() const {
  std::lock_guard<std::mutex> hold(userDataLock_);
  return lexicon_;
}

std::string Session::Lookup(const std::string &word) const {
  std::string spelling = word;
  for (char &c : spelling)
    c = static_cast<char>(ToLower(static_cast<unsigned char>(c)));
  // Held here because the Pronouncer gets only a plain pointer, and another thread may replace the
  // lexicon meanwhile.
  const std::shared_ptr<const UserLexicon> lexicon = Lexicon();
  return ToNotation(Pronouncer(lexicon.get()).Pronounce(spelling));
}

} // namespace vocanto::dll

// The 42 calls of VOCANTO.DLL over the engine: each checks its arguments and hands the work to
// the session of the initialised engine, which locks what the call touches (the channel's own
// lock for a channel's calls). The library's lock only keeps the session alive: every call holds
// it shared, initialising and closing hold it alone. No exception leaves a call: a failure is the
// call's documented failure result.
#include "vocanto/dll/Vocanto.h"

#include "engine/VOcantoExports.h"
#include "vocanto/core/synthesis/Voices.h"
#include "vocanto/dll/Session.h"
#include "vocanto/dll/UserFolder.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

using vocanto::Block;
using vocanto::Preferences;
using vocanto::dll::Session;

namespace {

constexpr int32_t MajorVersion = 1;
constexpr int32_t MinorVersion = 0;

// The library's state. The session is made by vocantoInitialize and deleted by vocantoClose,
// never by a destructor: that would run in DllMain, where no thread may be waited for.
struct Library {
  vocanto::dll::SharedLock lock;
  vocanto::dll::HandleCounter handles; // lives as long as the library is loaded
  Session *session = nullptr;
};
Library library;

// Runs work(session) when the engine is ready, the session kept alive meanwhile; fallback
// otherwise, or when the work throws (out of memory, say).
template <typename Result, typename Work> Result WithSession(Result fallback, Work work) {
  try {
    // Held until work has returned, so vocantoClose cannot delete the session under it. Work must
    // therefore not initialise or close the engine itself: that would wait for the lock its own
    // thread holds.
    std::shared_lock<vocanto::dll::SharedLock> hold(library.lock);
    if (!library.session)
      return fallback;
    return work(*library.session);
  } catch (...) {
    return fallback;
  }
}

// The same for work that gives no result.
template <typename Work> void InSession(Work work) {
  // The bool only satisfies WithSession and is dropped, so callers of these exports get no sign of
  // a missing engine or a failure.
  WithSession<bool>(false, [&](Session &session) {
    work(session);
    return true;
  });
}

// Writes at most capacity characters, and a zero after them when there is room; the number of
// characters written.
int32_t CopyOut(const std::string &text, char *buffer, uint32_t capacity) {
  if (!buffer || capacity == 0)
    return 0;
  // A text of 5 characters with capacity 8 gives 5 and a zero at index 5; with capacity 5 it fills
  // the buffer without a zero, so the caller must go by the count. A longer text is cut without
  // notice.
  const size_t count = std::min<size_t>(text.size(), capacity);
  std::memcpy(buffer, text.data(), count);
  if (count < capacity)
    buffer[count] = '\0';
  return static_cast<int32_t>(count);
}

// Lets a folder given with and without a final separator compare equal in Open. The size check
// keeps a lone "\" from becoming an empty string, which would count as no folder.
std::string WithoutTrailingBackslash(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/'))
    folder.pop_back();
  return folder;
}

vocanto::Bool32 Open(const std::string &folder) {
  try {
    // Held alone during the whole load, so calls on other threads wait and then find either a
    // complete session or none.
    std::unique_lock<vocanto::dll::SharedLock> hold(library.lock);
    // Initialising again with the same folder succeeds without loading anew, and nothing is
    // counted: one vocantoClose ends the engine however often it was initialised. Another folder
    // is refused until then.
    if (library.session)
      return library.session->Folder() == folder;
    // Until the release below the unique_ptr owns the session, so a failed or throwing Load
    // deletes it and leaves library.session null for a new attempt.
    auto session = std::make_unique<Session>(folder, library.handles);
    if (!session->Load())
      return 0;
    library.session = session.release();
    return 1;
  } catch (...) {
    return 0;
  }
}

// Both bounds are allowed values.
bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Changes the preferences and writes them; false (nothing changed) when they cannot be written.
template <typename Change> vocanto::Bool32 ChangePreferences(Change change) {
  return WithSession<vocanto::Bool32>(
      0, [&](Session &session) { return session.ChangePreferences(change); });
}

// The member pointer picks the setting to change. A value out of range is refused, not clamped,
// and before the session is touched.
vocanto::Bool32 SetPreferredPercent(int32_t Preferences::*setting, int32_t value, int32_t low,
                                    int32_t high) {
  if (!InRange(value, low, high))
    return 0;
  return ChangePreferences([&](Preferences &p) { p.*setting = value; });
}

// The check comes before the cast, so no number outside 0 to 2 reaches the preferences as a mode.
template <typename Mode>
vocanto::Bool32 SetMode(Mode vocanto::ReadingOptions::*setting, int32_t value) {
  if (!InRange(value, 0, 2))
    return 0;
  return ChangePreferences([&](Preferences &p) { p.reading.*setting = static_cast<Mode>(value); });
}

} // namespace

extern "C" {

// The version needs no session and no lock, so it can be asked before the engine is initialised.
int32_t __stdcall vocantoGetMajorVersion() { return MajorVersion; }
int32_t __stdcall vocantoGetMinorVersion() { return MinorVersion; }

// Needs no initialised engine either. A message box that cannot be shown returns 0, which is not
// IDOK, so that failure gives 0 too.
VocantoBool __stdcall vocantoAboutWindow(HWND owner) {
  try {
    std::string text = "Vocanto " + std::to_string(MajorVersion) + "." +
                       std::to_string(MinorVersion) + "\r\nNederlandse spraak\r\n\r\nStemmen:";
    for (const vocanto::VoiceSpec &voice : vocanto::Voices())
      text += std::string("\r\n") + voice.name;
    // Shown outside the library's lock: the box waits for the user, closing the engine need not.
    return MessageBoxA(owner, text.c_str(), "Over Vocanto", MB_OK | MB_ICONINFORMATION) == IDOK;
  } catch (...) {
    return 0;
  }
}

VocantoBool __stdcall vocantoInitialize() { return vocantoInitializeFrom(nullptr); }

VocantoBool __stdcall vocantoInitializeFrom(const char *folder) {
  std::string chosen;
  try {
    // Null and "" both mean the default folder, while "data\" becomes "data". The try covers only
    // the making of this string, as Open catches its own exceptions.
    chosen =
        folder && *folder ? WithoutTrailingBackslash(folder) : vocanto::dll::DefaultUserFolder();
  } catch (...) {
    return 0;
  }
  // Still empty when no default folder was found; nothing is opened then.
  return chosen.empty() ? 0 : Open(chosen);
}

void __stdcall vocantoClose() {
  // Waits for the calls in progress on other threads.
  std::unique_lock<vocanto::dll::SharedLock> hold(library.lock);
  // Runs with the lock held alone, so a thread the session waits for must not call an export that
  // takes this lock: both would wait forever. Deleting null does nothing, so closing twice does no
  // harm.
  delete library.session; // stops and waits for its threads
  // From here on WithSession gives its fallback until the engine is initialised again.
  library.session = nullptr;
}

uint32_t __stdcall vocantoGetVoiceCount() {
  // The list of voices does not come from the session, yet the count is 0 until the engine is
  // initialised, in step with vocantoGetVoiceName.
  return WithSession<uint32_t>(
      0, [](Session &) { return static_cast<uint32_t>(vocanto::Voices().size()); });
}

int32_t __stdcall vocantoGetVoiceName(uint32_t voice, char *buffer, uint32_t capacity) {
  return WithSession<int32_t>(0, [&](Session &) {
    const auto &voices = vocanto::Voices();
    // Voices are numbered from 1 for the caller: voice 1 is voices[0]. Zero must be refused, as
    // voice - 1 would wrap round to a huge index.
    if (voice == 0 || voice > voices.size())
      return 0;
    return CopyOut(voices[voice - 1].name, buffer, capacity);
  });
}

VocantoHandle __stdcall vocantoCreateVoice(const char *voiceName) {
  return WithSession<VocantoHandle>(0, [&](Session &s) { return s.CreateVoice(voiceName); });
}

void __stdcall vocantoDeleteVoice(VocantoHandle voice) {
  InSession([&](Session &s) { s.DeleteVoice(voice); });
}

// The last two parameters are accepted for the signature's sake and have no effect.
VocantoHandle __stdcall vocantoCreateChannel(VocantoHandle voice, uint32_t, uint32_t) {
  return WithSession<VocantoHandle>(0, [&](Session &s) { return s.CreateChannel(voice); });
}

void __stdcall vocantoDeleteChannel(VocantoHandle channel) {
  InSession([&](Session &s) { s.DeleteChannel(channel); });
}

void __stdcall vocantoSetInputText(VocantoHandle channel, const char *text) {
  InSession([&](Session &s) { s.SetInputText(channel, text); });
}

VocantoBool __stdcall vocantoGetPhone(VocantoHandle channel, uint32_t *ignored, uint32_t *blockSize,
                                      const int16_t **block, uint32_t *textPosition,
                                      uint32_t *textLength) {
  // Kept outside the lambda so that the results can be written after the session's work, whether
  // it succeeded or not.
  Block next;
  uint32_t number = 0;
  const bool got =
      WithSession<bool>(false, [&](Session &s) { return s.NextBlock(channel, next, number); });
  // A call that failed or threw may have filled part of the block; the reset gives the caller one
  // consistent empty result.
  if (!got)
    next = Block{};
  // Despite its name this receives the number that NextBlock gave. Each output pointer may be
  // null, and those given are written on failure too.
  if (ignored)
    *ignored = got ? number : 0;
  if (blockSize)
    *blockSize = next.size;
  // Hands out the pointer only; the samples are not copied.
  if (block)
    *block = next.samples;
  if (textPosition)
    *textPosition = next.stretch.position;
  if (textLength)
    *textLength = next.stretch.length;
  return got;
}

VocantoBool __stdcall vocantoSetVoice(VocantoHandle channel, VocantoHandle voice) {
  return WithSession<VocantoBool>(0, [&](Session &s) { return s.SetVoice(channel, voice); });
}

VocantoBool __stdcall vocantoSetTempo(VocantoHandle channel, int32_t tempo) {
  return WithSession<VocantoBool>(0, [&](Session &s) { return s.SetTempo(channel, tempo); });
}

VocantoBool __stdcall vocantoSetVolume(VocantoHandle channel, int32_t volume) {
  return WithSession<VocantoBool>(0, [&](Session &s) { return s.SetVolume(channel, volume); });
}

VocantoBool __stdcall vocantoSetBalance(VocantoHandle channel, int32_t balance) {
  return WithSession<VocantoBool>(0, [&](Session &s) { return s.SetBalance(channel, balance); });
}

VocantoBool __stdcall vocantoSetTuningWeights(VocantoHandle channel, int32_t pitchRange,
                                              int32_t accentStrength, int32_t transitionSpeed) {
  // All three are checked before anything is set, so one bad weight leaves the channel's tuning as
  // it was.
  for (int32_t weight : {pitchRange, accentStrength, transitionSpeed})
    if (!InRange(weight, 0, 4000))
      return 0;
  vocanto::Tuning tuning;
  // Weights come in thousandths: 1500 becomes 1.5 and 4000 becomes 4.0. The float divisor matters,
  // as whole numbers would turn 1500 into 1.
  tuning.pitchRange = pitchRange / 1000.0f;
  tuning.accentStrength = accentStrength / 1000.0f;
  tuning.transitionSpeed = transitionSpeed / 1000.0f;
  return WithSession<VocantoBool>(0, [&](Session &s) { return s.SetTuning(channel, tuning); });
}

VocantoBool __stdcall vocantoSpeak(VocantoHandle channel, const char *text) {
  return WithSession<VocantoBool>(0, [&](Session &s) { return s.Speak(channel, text); });
}

VocantoBool __stdcall vocantoStopSpeaking() {
  return WithSession<VocantoBool>(0, [](Session &s) { return s.Speaker().Stop(); });
}

int32_t __stdcall vocantoPauseResumeSpeaking() {
  // The fallback equals the speaker's own answer for nothing playing, so a caller cannot tell that
  // from an engine that is not initialised.
  return WithSession<int32_t>(-1, [](Session &s) { return s.Speaker().PauseResume(); });
}

VocantoBool __stdcall vocantoSpeakToFile(VocantoHandle channel, const char *text, const char *path,
                                         HANDLE finishedEvent) {
  return WithSession<VocantoBool>(
      0, [&](Session &s) { return s.SpeakToFile(channel, text, path, finishedEvent); });
}

VocantoBool __stdcall vocantoAbortSpeakToFile() {
  return WithSession<VocantoBool>(0, [](Session &s) { return s.FileWriter().Abort(); });
}

int32_t __stdcall vocantoGetPreferredVoiceName(char *buffer, uint32_t capacity) {
  return WithSession<int32_t>(0, [&](Session &s) {
    // An empty name means no preference and is answered with the first voice, so the caller does
    // not see whether that voice was chosen or is the default.
    const std::string name = s.Prefs().voiceName;
    return CopyOut(name.empty() ? vocanto::Voices().front().name : name, buffer, capacity);
  });
}

VocantoBool __stdcall vocantoSetPreferredVoiceName(const char *voiceName) {
  // The empty name passes without a lookup: it takes the preference back. An unknown name is
  // refused here, before the preferences are written.
  if (!voiceName || (*voiceName && !vocanto::FindVoice(voiceName)))
    return 0;
  return ChangePreferences([&](Preferences &p) { p.voiceName = voiceName; });
}

int32_t __stdcall vocantoGetPreferredTempo() {
  return WithSession<int32_t>(-1, [](Session &s) { return s.Prefs().tempo; });
}

VocantoBool __stdcall vocantoSetPreferredTempo(int32_t tempo) {
  return SetPreferredPercent(&Preferences::tempo, tempo, vocanto::MinTempoPercent,
                             vocanto::MaxTempoPercent);
}

int32_t __stdcall vocantoGetPreferredVolume() {
  return WithSession<int32_t>(-1, [](Session &s) { return s.Prefs().volume; });
}

VocantoBool __stdcall vocantoSetPreferredVolume(int32_t volume) {
  return SetPreferredPercent(&Preferences::volume, volume, vocanto::MinVolumePercent,
                             vocanto::MaxVolumePercent);
}

int32_t __stdcall vocantoGetPreferredBalance() {
  return WithSession<int32_t>(-1, [](Session &s) { return s.Prefs().balance; });
}

VocantoBool __stdcall vocantoSetPreferredBalance(int32_t balance) {
  return SetPreferredPercent(&Preferences::balance, balance, vocanto::MinBalancePercent,
                             vocanto::MaxBalancePercent);
}

int32_t __stdcall vocantoGetReadingMode() {
  // SetMode stores only 0 to 2, so -1 cannot be mistaken for a mode set through these calls.
  return WithSession<int32_t>(-1, [](Session &s) { return int32_t(s.Prefs().reading.reading); });
}

VocantoBool __stdcall vocantoSetReadingMode(int32_t mode) {
  return SetMode(&vocanto::ReadingOptions::reading, mode);
}

int32_t __stdcall vocantoGetSpellOutMode() {
  return WithSession<int32_t>(-1, [](Session &s) { return int32_t(s.Prefs().reading.spellOut); });
}

VocantoBool __stdcall vocantoSetSpellOutMode(int32_t mode) {
  return SetMode(&vocanto::ReadingOptions::spellOut, mode);
}

int32_t __stdcall vocantoGetPunctuationMode() {
  return WithSession<int32_t>(-1,
                              [](Session &s) { return int32_t(s.Prefs().reading.punctuation); });
}

VocantoBool __stdcall vocantoSetPunctuationMode(int32_t mode) {
  return SetMode(&vocanto::ReadingOptions::punctuation, mode);
}

VocantoBool __stdcall vocantoAddWord(const char *word, const char *transcription) {
  if (!word)
    return 0;
  // A null transcription reaches ChangeWord as an empty one, so the two have the same effect.
  return WithSession<VocantoBool>(
      0, [&](Session &s) { return s.ChangeWord(word, transcription ? transcription : ""); });
}

// Walks the lexicon one word a call, in key order. With "aap" and "noot" in it, null gives "aap"
// (returns 3), "aap" gives "noot" (4), and "noot" gives 0, the end. A failure gives -1.
int32_t __stdcall vocantoUserLexiconNextWord(const char *previous, char *word,
                                             uint32_t wordCapacity, char *transcription,
                                             uint32_t transcriptionCapacity) {
  if (!word || !transcription)
    return -1;
  return WithSession<int32_t>(-1, [&](Session &s) {
    const auto lexicon = s.Lexicon();
    const vocanto::LexiconEntries &entries = lexicon->Entries();
    // The first key after previous, which need not be in the lexicon any more, so a caller may
    // remove words while walking. The search is over before anything is written, so previous and
    // word may be the same buffer.
    const auto next = previous && *previous ? entries.upper_bound(previous) : entries.begin();
    if (next == entries.end())
      return 0;
    // The >= keeps room for the closing zero: a word of 3 letters needs capacity 4. Both sizes are
    // checked before either copy, so after -1 the buffers are unchanged and the call can be
    // repeated with larger ones.
    if (next->first.size() >= wordCapacity || next->second.size() >= transcriptionCapacity)
      return -1;
    CopyOut(next->second, transcription, transcriptionCapacity);
    return CopyOut(next->first, word, wordCapacity);
  });
}

int32_t __stdcall vocantoLookupWord(const char *word, char *buffer, uint32_t capacity) {
  // An empty word is refused like null. The result 0 also stands for an engine that is not
  // initialised, and a long answer is cut by CopyOut.
  if (!word || !*word)
    return 0;
  return WithSession<int32_t>(
      0, [&](Session &s) { return CopyOut(s.Lookup(word), buffer, capacity); });
}

int32_t __stdcall vocantoGetUserDataPath(char *buffer, uint32_t capacity) {
  try {
    // Does not go through WithSession, because a missing session has an answer here: the default
    // folder, which vocantoInitialize would use. The lock keeps the session's folder alive until
    // it is copied.
    std::shared_lock<vocanto::dll::SharedLock> hold(library.lock);
    return CopyOut(library.session ? library.session->Folder() : vocanto::dll::DefaultUserFolder(),
                   buffer, capacity);
  } catch (...) {
    return 0;
  }
}

} // extern "C"

// Every export of the list is defined here, with the list's signature.
#define CHECK_EXPORT(name, type)                                                                   \
  static_assert(std::is_same_v<decltype(&name), type>, #name ": missing or wrong signature");
// On 32-bit x86 the compared pointer type includes __stdcall, so a lost calling convention stops
// the build as well. An export defined above but absent from the list is not noticed here.
VOCANTO_EXPORTS(CHECK_EXPORT)
#undef CHECK_EXPORT

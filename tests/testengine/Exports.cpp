// The 42 entry points of VOCANTO.DLL. Each one records itself in calls.log; the ten the program
// calls also behave as engine.cfg says. Which of them a variant exports is up to its .def file.
#include "Engine.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

using namespace testengine;
using vocanto::Bool32;

namespace {

// The pointer leads into the optional itself. Passing a temporary works because it lives until the
// end of the full expression, and so throughout the ApplyRules call it is an argument of.
const std::string *OrNull(const std::optional<std::string> &name) {
  return name ? &*name : nullptr;
}

// Callers may pass null for a variable they do not want. T is deduced from both arguments, so
// pointer and value must agree exactly in type.
template <typename T> void Put(T *variable, T value) {
  if (variable)
    *variable = value;
}

} // namespace

extern "C" Bool32 __stdcall vocantoInitialize() {
  // __func__ yields the export's own name, which is what the rules in engine.cfg are matched
  // against. The Call comes first in each export so that it spans the whole body, delays included.
  Call call(__func__);
  call.ApplyRules(nullptr);
  Bool32 result = call.engine().Config().initializeResult;
  call.line().Number("result", result);
  return result;
}

extern "C" void __stdcall vocantoClose() {
  Call call(__func__);
  call.ApplyRules(nullptr);
}

extern "C" uint32_t __stdcall vocantoGetVoiceCount() {
  Call call(__func__);
  call.ApplyRules(nullptr);
  uint32_t result = call.engine().Config().VoiceCount();
  call.line().Number("result", result);
  return result;
}

// Copies at most capacity characters and puts the NUL after them, so a name that fills the
// capacity has its NUL one byte beyond: "Anna" with capacity 4 writes buffer[4], while capacity 10
// also ends at buffer[4], well inside. With capacity 3 the buffer gets "Ann" and the result is 3.
extern "C" int32_t __stdcall vocantoGetVoiceName(uint32_t voice, char *buffer, uint32_t capacity) {
  Call call(__func__);
  const EngineConfig &config = call.engine().Config();
  const std::string *name = config.VoiceByNumber(voice);
  call.ApplyRules(name);
  // The byte after the capacity as the caller left it: a NUL the engine may overwrite.
  const char *tail = buffer ? buffer + capacity : nullptr;
  // Sampled before the copy below, which may overwrite this very byte, and only if its page can be
  // read, as it lies past the capacity the caller stated.
  bool hasTail = tail && Readable(tail, 1);
  // The cast keeps a high byte from being sign-extended: 0xE9 stays 0xE9.
  uint8_t tailByte = hasTail ? static_cast<uint8_t>(*tail) : 0;

  int32_t result = 0;
  // For an unknown voice number or a null buffer nothing is written and the result stays 0, unless
  // a configured length replaces it.
  if (name && buffer) {
    size_t copied = std::min<size_t>(name->size(), capacity);
    std::memcpy(buffer, name->data(), copied);
    if (!config.nameWithoutNul.count(voice))
      buffer[copied] = '\0';
    result = static_cast<int32_t>(copied);
  }
  // Replaces only the returned length, not the buffer: after "namelen 2 -1" voice 2 is still
  // copied, yet the caller gets -1. It holds for numbers without a voice too.
  if (auto length = config.nameLength.find(voice); length != config.nameLength.end())
    result = length->second;

  call.line().Number("voice", voice).Number("cap", capacity);
  // A dash tells a byte that could not be looked at from one that was read as zero.
  if (hasTail)
    call.line().Hex("tail", tailByte);
  else
    call.line().Raw("tail", "-");
  call.line().Number("result", result);
  return result;
}

extern "C" Handle __stdcall vocantoCreateVoice(const char *voiceName) {
  Call call(__func__);
  std::optional<std::string> name;
  // A std::string must not be built from a null pointer, so a null name stays absent: rules bound
  // to a voice do not apply and the result is 0.
  if (voiceName)
    name = voiceName;
  call.ApplyRules(OrNull(name));
  Handle result = name ? call.engine().CreateVoice(*name) : 0;
  call.line().Text("name", voiceName).Number("result", result);
  return result;
}

extern "C" void __stdcall vocantoDeleteVoice(Handle voice) {
  Call call(__func__);
  // The name has to be looked up before the delete, which removes it. During a configured delay
  // the voice is still live; an unknown handle gives no name, so only rules for all voices apply.
  call.ApplyRules(OrNull(call.engine().VoiceName(voice)));
  call.engine().DeleteVoice(voice);
  call.line().Number("voice", voice);
}

extern "C" Handle __stdcall vocantoCreateChannel(Handle voice, uint32_t reserved1,
                                                 uint32_t reserved2) {
  Call call(__func__);
  // CreateChannel looks the voice up again after the delay, so a voice deleted meanwhile by
  // another thread yields 0.
  call.ApplyRules(OrNull(call.engine().VoiceName(voice)));
  Handle result = call.engine().CreateChannel(voice);
  call.line()
      .Number("voice", voice)
      .Number("a", reserved1)
      .Number("b", reserved2)
      .Number("result", result);
  return result;
}

extern "C" void __stdcall vocantoDeleteChannel(Handle channel) {
  Call call(__func__);
  call.ApplyRules(OrNull(call.engine().ChannelVoiceName(channel)));
  // A last check of the caller's text happens in here, so a TEXTCHANGED line comes before this
  // call's own line, which is written on return.
  call.engine().DeleteChannel(channel);
  call.line().Number("channel", channel);
}

extern "C" void __stdcall vocantoSetInputText(Handle channel, const char *text) {
  Call call(__func__);
  // The rules run before the text is copied, so what counts as the original text is its content
  // after any delay.
  call.ApplyRules(OrNull(call.engine().ChannelVoiceName(channel)));
  call.engine().SetInputText(channel, text);
  call.line().Number("channel", channel).Text("text", text);
}

extern "C" Bool32 __stdcall vocantoGetPhone(Handle channel, uint32_t *ignored, uint32_t *blockSize,
                                            const int16_t **block, uint32_t *textPosition,
                                            uint32_t *textLength) {
  Call call(__func__);
  // The delay passes before a block is taken, and without the engine's lock, so other channels can
  // go on meanwhile.
  call.ApplyRules(OrNull(call.engine().ChannelVoiceName(channel)));
  std::optional<Delivery> delivery = call.engine().NextBlock(channel);

  // With no block the variables are filled all the same, with values that would show in the
  // output file and the selection if the caller used them.
  static const uint16_t kUnusedSample = 0xDEAD;
  BlockPlan plan = delivery ? delivery->plan : BlockPlan{1, 0, 1};
  // The substitute sample is static, so the pointer handed out stays valid after the return.
  const uint16_t *samples = delivery ? delivery->samples : &kUnusedSample;
  Put(ignored, delivery ? delivery->index : 0xFFFFFFFFu);
  Put(blockSize, plan.size);
  // Only the type changes, not the bits: the substitute 0xDEAD reads as -8531 through the caller's
  // signed pointer.
  Put(block, reinterpret_cast<const int16_t *>(samples));
  Put(textPosition, plan.start);
  Put(textLength, plan.length);

  Bool32 result = delivery ? 1 : 0;
  // The plan is logged as the caller received it, so a call without a block shows result 0 with
  // size 1, start 0 and length 1.
  call.line()
      .Number("channel", channel)
      .Number("result", result)
      .Number("size", plan.size)
      .Number("start", plan.start)
      .Number("len", plan.length);
  return result;
}

// The rest the program binds but never calls: no arguments are taken, so a call is harmless.
#define UNCALLED_EXPORT(name)                                                                      \
  extern "C" void __stdcall name() {                                                               \
    Call call(#name);                                                                              \
    call.ApplyRules(nullptr);                                                                      \
  }

// Each of these passes its stringised name to Call, just as __func__ does above, so delays and
// close requests without a voice name work on them as well.
UNCALLED_EXPORT(vocantoGetMajorVersion)
UNCALLED_EXPORT(vocantoGetMinorVersion)
UNCALLED_EXPORT(vocantoAboutWindow)
UNCALLED_EXPORT(vocantoInitializeFrom)
UNCALLED_EXPORT(vocantoGetPreferredVoiceName)
UNCALLED_EXPORT(vocantoSetPreferredVoiceName)
UNCALLED_EXPORT(vocantoGetPreferredTempo)
UNCALLED_EXPORT(vocantoSetPreferredTempo)
UNCALLED_EXPORT(vocantoGetPreferredVolume)
UNCALLED_EXPORT(vocantoSetPreferredVolume)
UNCALLED_EXPORT(vocantoGetPreferredBalance)
UNCALLED_EXPORT(vocantoSetPreferredBalance)
UNCALLED_EXPORT(vocantoGetReadingMode)
UNCALLED_EXPORT(vocantoSetReadingMode)
UNCALLED_EXPORT(vocantoGetSpellOutMode)
UNCALLED_EXPORT(vocantoSetSpellOutMode)
UNCALLED_EXPORT(vocantoGetPunctuationMode)
UNCALLED_EXPORT(vocantoSetPunctuationMode)
UNCALLED_EXPORT(vocantoAddWord)
UNCALLED_EXPORT(vocantoUserLexiconNextWord)
UNCALLED_EXPORT(vocantoGetUserDataPath)
UNCALLED_EXPORT(vocantoLookupWord)
UNCALLED_EXPORT(vocantoSetVoice)
UNCALLED_EXPORT(vocantoSetTempo)
UNCALLED_EXPORT(vocantoSetVolume)
UNCALLED_EXPORT(vocantoSetBalance)
UNCALLED_EXPORT(vocantoSpeak)
UNCALLED_EXPORT(vocantoStopSpeaking)
UNCALLED_EXPORT(vocantoPauseResumeSpeaking)
UNCALLED_EXPORT(vocantoSpeakToFile)
UNCALLED_EXPORT(vocantoAbortSpeakToFile)
UNCALLED_EXPORT(vocantoSetTuningWeights)

// Every name the loader binds is defined here: the ten the program calls with the signature it
// calls them with, the rest as argument-free stubs that are bound but never called.
#define CHECK_EXPORT(name, type)                                                                   \
  static_assert(std::is_same_v<decltype(&name), type> ||                                           \
                    std::is_same_v<decltype(&name), vocanto::Address>,                             \
                #name ": missing or wrong signature");
VOCANTO_EXPORTS(CHECK_EXPORT)

// The engine library's exports, in the order the loader binds them.
// X(name, type): the type is the entry point's signature (what each one does:
// vocanto/dll/Vocanto.h).
//
// Kept as one list so the loader's variables, its binding loop and the test
// engine's export files all come from the same place.
#pragma once

#include <cstdint>

// Declared at global scope, ahead of the namespace, so that AboutWindowFn's parameter names the
// same type that an HWND points to in <windows.h>. A caller can then pass its HWND without a cast,
// and this header can be included without <windows.h>. Inside the namespace the declaration would
// make a separate vocanto::HWND__, and a real window handle would no longer match the parameter.
// Because <windows.h> is not needed here, the signatures below spell out __stdcall and use
// fixed-width integers instead of the Windows names.
struct HWND__; // a window handle, as <windows.h> declares it

namespace vocanto {
using Bool32 = int32_t;  // truth value: only the lowest 8 bits count
using Handle = uint32_t; // voice or channel, 0 for failure
using Address = void(__stdcall *)();

using InitializeFn = Bool32(__stdcall *)();
using CloseFn = void(__stdcall *)();
using GetVoiceCountFn = uint32_t(__stdcall *)();
using GetVoiceNameFn = int32_t(__stdcall *)(uint32_t voice, char *buffer, uint32_t capacity);
using CreateVoiceFn = Handle(__stdcall *)(const char *voiceName);
using CreateChannelFn = Handle(__stdcall *)(Handle voice, uint32_t reserved1, uint32_t reserved2);
using SetInputTextFn = void(__stdcall *)(Handle channel, const char *text);
using GetPhoneFn = Bool32(__stdcall *)(Handle channel, uint32_t *ignored, uint32_t *blockSize,
                                       const int16_t **block, uint32_t *textPosition,
                                       uint32_t *textLength);
using DeleteChannelFn = void(__stdcall *)(Handle channel);
using DeleteVoiceFn = void(__stdcall *)(Handle voice);

using GetVersionFn = int32_t(__stdcall *)();
using AboutWindowFn = Bool32(__stdcall *)(HWND__ *owner);
using InitializeFromFn = Bool32(__stdcall *)(const char *folder);
using GetTextFn = int32_t(__stdcall *)(char *buffer, uint32_t capacity);
using SetTextFn = Bool32(__stdcall *)(const char *text);
using GetNumberFn = int32_t(__stdcall *)();
using SetNumberFn = Bool32(__stdcall *)(int32_t value);
using AddWordFn = Bool32(__stdcall *)(const char *word, const char *transcription);
using UserLexiconNextWordFn = int32_t(__stdcall *)(const char *previous, char *word,
                                                   uint32_t wordCapacity, char *transcription,
                                                   uint32_t transcriptionCapacity);
using LookupWordFn = int32_t(__stdcall *)(const char *word, char *buffer, uint32_t capacity);
using SetChannelVoiceFn = Bool32(__stdcall *)(Handle channel, Handle voice);
using SetChannelNumberFn = Bool32(__stdcall *)(Handle channel, int32_t value);
using SpeakFn = Bool32(__stdcall *)(Handle channel, const char *text);
using StopSpeakingFn = Bool32(__stdcall *)();
using PauseResumeSpeakingFn = int32_t(__stdcall *)();
using SpeakToFileFn = Bool32(__stdcall *)(Handle channel, const char *text, const char *path,
                                          void *finishedEvent);
using AbortSpeakToFileFn = Bool32(__stdcall *)();
using SetTuningWeightsFn = Bool32(__stdcall *)(Handle channel, int32_t pitchRange,
                                               int32_t accentStrength, int32_t transitionSpeed);

// Masks before testing, because the upper 24 bits of a Bool32 carry no meaning and may be set in a
// false result. For example 0x00000100 is nonzero, yet its low byte is 0, so it is false;
// 0x00000101 and -1 are true. Comparing a Bool32 with 0 or 1 directly would misread such values,
// so results of this type go through here, as StartEngine does with what vocantoInitialize
// returns.
inline bool IsTrue(Bool32 value) { return (value & 0xFF) != 0; }
} // namespace vocanto

// Each user passes its own macro as X and gets one expansion per export. For vocantoClose the
// loader's header makes an extern variable, its source a null definition and then an assignment
// from the address found under the text "vocantoClose". The name must therefore match the
// library's export letter for letter, while the type is only cast to: a wrong signature still
// compiles and binds. The types are written with vocanto:: because the loader expands the list
// outside the namespace. Entries have no semicolon, since X supplies it, and every line but the
// last needs its backslash.
#define VOCANTO_EXPORTS(X)                                                                         \
  X(vocantoGetMajorVersion, vocanto::GetVersionFn)                                                 \
  X(vocantoGetMinorVersion, vocanto::GetVersionFn)                                                 \
  X(vocantoAboutWindow, vocanto::AboutWindowFn)                                                    \
  X(vocantoInitialize, vocanto::InitializeFn)                                                      \
  X(vocantoInitializeFrom, vocanto::InitializeFromFn)                                              \
  X(vocantoClose, vocanto::CloseFn)                                                                \
  X(vocantoGetVoiceCount, vocanto::GetVoiceCountFn)                                                \
  X(vocantoGetVoiceName, vocanto::GetVoiceNameFn)                                                  \
  X(vocantoGetPreferredVoiceName, vocanto::GetTextFn)                                              \
  X(vocantoSetPreferredVoiceName, vocanto::SetTextFn)                                              \
  X(vocantoGetPreferredTempo, vocanto::GetNumberFn)                                                \
  X(vocantoSetPreferredTempo, vocanto::SetNumberFn)                                                \
  X(vocantoGetPreferredVolume, vocanto::GetNumberFn)                                               \
  X(vocantoSetPreferredVolume, vocanto::SetNumberFn)                                               \
  X(vocantoGetPreferredBalance, vocanto::GetNumberFn)                                              \
  X(vocantoSetPreferredBalance, vocanto::SetNumberFn)                                              \
  X(vocantoGetReadingMode, vocanto::GetNumberFn)                                                   \
  X(vocantoSetReadingMode, vocanto::SetNumberFn)                                                   \
  X(vocantoGetSpellOutMode, vocanto::GetNumberFn)                                                  \
  X(vocantoSetSpellOutMode, vocanto::SetNumberFn)                                                  \
  X(vocantoGetPunctuationMode, vocanto::GetNumberFn)                                               \
  X(vocantoSetPunctuationMode, vocanto::SetNumberFn)                                               \
  X(vocantoAddWord, vocanto::AddWordFn)                                                            \
  X(vocantoUserLexiconNextWord, vocanto::UserLexiconNextWordFn)                                    \
  X(vocantoGetUserDataPath, vocanto::GetTextFn)                                                    \
  X(vocantoLookupWord, vocanto::LookupWordFn)                                                      \
  X(vocantoCreateVoice, vocanto::CreateVoiceFn)                                                    \
  X(vocantoDeleteVoice, vocanto::DeleteVoiceFn)                                                    \
  X(vocantoCreateChannel, vocanto::CreateChannelFn)                                                \
  X(vocantoDeleteChannel, vocanto::DeleteChannelFn)                                                \
  X(vocantoSetVoice, vocanto::SetChannelVoiceFn)                                                   \
  X(vocantoSetTempo, vocanto::SetChannelNumberFn)                                                  \
  X(vocantoSetVolume, vocanto::SetChannelNumberFn)                                                 \
  X(vocantoSetBalance, vocanto::SetChannelNumberFn)                                                \
  X(vocantoSetInputText, vocanto::SetInputTextFn)                                                  \
  X(vocantoGetPhone, vocanto::GetPhoneFn)                                                          \
  X(vocantoSpeak, vocanto::SpeakFn)                                                                \
  X(vocantoStopSpeaking, vocanto::StopSpeakingFn)                                                  \
  X(vocantoPauseResumeSpeaking, vocanto::PauseResumeSpeakingFn)                                    \
  X(vocantoSpeakToFile, vocanto::SpeakToFileFn)                                                    \
  X(vocantoAbortSpeakToFile, vocanto::AbortSpeakToFileFn)                                          \
  X(vocantoSetTuningWeights, vocanto::SetTuningWeightsFn)

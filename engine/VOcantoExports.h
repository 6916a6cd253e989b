// The engine library's exports, in the order the loader binds them.
// X(name, type): the type is the entry point's signature for the ones the
// program calls, and a plain address for the rest.
//
// Kept as one list so the loader's variables, its binding loop and the test
// engine's export files all come from the same place.
#pragma once

#include <cstdint>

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

inline bool IsTrue(Bool32 value) { return (value & 0xFF) != 0; }
} // namespace vocanto

#define VOCANTO_EXPORTS(X)                                                                         \
  X(vocantoGetMajorVersion, vocanto::Address)                                                      \
  X(vocantoGetMinorVersion, vocanto::Address)                                                      \
  X(vocantoAboutWindow, vocanto::Address)                                                          \
  X(vocantoInitialize, vocanto::InitializeFn)                                                      \
  X(vocantoInitializeFrom, vocanto::Address)                                                       \
  X(vocantoClose, vocanto::CloseFn)                                                                \
  X(vocantoGetVoiceCount, vocanto::GetVoiceCountFn)                                                \
  X(vocantoGetVoiceName, vocanto::GetVoiceNameFn)                                                  \
  X(vocantoGetPreferredVoiceName, vocanto::Address)                                                \
  X(vocantoSetPreferredVoiceName, vocanto::Address)                                                \
  X(vocantoGetPreferredTempo, vocanto::Address)                                                    \
  X(vocantoSetPreferredTempo, vocanto::Address)                                                    \
  X(vocantoGetPreferredVolume, vocanto::Address)                                                   \
  X(vocantoSetPreferredVolume, vocanto::Address)                                                   \
  X(vocantoGetPreferredBalance, vocanto::Address)                                                  \
  X(vocantoSetPreferredBalance, vocanto::Address)                                                  \
  X(vocantoGetReadingMode, vocanto::Address)                                                       \
  X(vocantoSetReadingMode, vocanto::Address)                                                       \
  X(vocantoGetSpellOutMode, vocanto::Address)                                                      \
  X(vocantoSetSpellOutMode, vocanto::Address)                                                      \
  X(vocantoGetPunctuationMode, vocanto::Address)                                                   \
  X(vocantoSetPunctuationMode, vocanto::Address)                                                   \
  X(vocantoAddWord, vocanto::Address)                                                              \
  X(vocantoUserLexiconNextWord, vocanto::Address)                                                  \
  X(vocantoGetUserDataPath, vocanto::Address)                                                      \
  X(vocantoLookupWord, vocanto::Address)                                                           \
  X(vocantoCreateVoice, vocanto::CreateVoiceFn)                                                    \
  X(vocantoDeleteVoice, vocanto::DeleteVoiceFn)                                                    \
  X(vocantoCreateChannel, vocanto::CreateChannelFn)                                                \
  X(vocantoDeleteChannel, vocanto::DeleteChannelFn)                                                \
  X(vocantoSetVoice, vocanto::Address)                                                             \
  X(vocantoSetTempo, vocanto::Address)                                                             \
  X(vocantoSetVolume, vocanto::Address)                                                            \
  X(vocantoSetBalance, vocanto::Address)                                                           \
  X(vocantoSetInputText, vocanto::SetInputTextFn)                                                  \
  X(vocantoGetPhone, vocanto::GetPhoneFn)                                                          \
  X(vocantoSpeak, vocanto::Address)                                                                \
  X(vocantoStopSpeaking, vocanto::Address)                                                         \
  X(vocantoPauseResumeSpeaking, vocanto::Address)                                                  \
  X(vocantoSpeakToFile, vocanto::Address)                                                          \
  X(vocantoAbortSpeakToFile, vocanto::Address)                                                     \
  X(vocantoSetTuningWeights, vocanto::Address)

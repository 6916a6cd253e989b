// All the engine library's calls, bound by name from the one export list, for code that loads a
// library of its own beside the program's loader (tests, benchmarks, a proxy engine).
#pragma once

#include "engine/VOcantoExports.h"

#include <windows.h>

#include <utility>

namespace vocanto {

struct Calls {
#define VOCANTO_DECLARE_CALL(name, type) type name = nullptr;
  VOCANTO_EXPORTS(VOCANTO_DECLARE_CALL)
#undef VOCANTO_DECLARE_CALL

  // Binds every call the module exports; a call it lacks stays null.
  void BindFrom(HMODULE module) {
#define VOCANTO_BIND_CALL(name, type)                                                              \
  name = reinterpret_cast<type>(reinterpret_cast<void (*)()>(GetProcAddress(module, #name)));
    VOCANTO_EXPORTS(VOCANTO_BIND_CALL)
#undef VOCANTO_BIND_CALL
  }

  // The first of the ten calls the program makes that is not bound, or null when all are.
  const char *MissingProgramCall() const {
    const std::pair<const char *, bool> made[] = {
        {"vocantoInitialize", vocantoInitialize != nullptr},
        {"vocantoClose", vocantoClose != nullptr},
        {"vocantoGetVoiceCount", vocantoGetVoiceCount != nullptr},
        {"vocantoGetVoiceName", vocantoGetVoiceName != nullptr},
        {"vocantoCreateVoice", vocantoCreateVoice != nullptr},
        {"vocantoCreateChannel", vocantoCreateChannel != nullptr},
        {"vocantoSetInputText", vocantoSetInputText != nullptr},
        {"vocantoGetPhone", vocantoGetPhone != nullptr},
        {"vocantoDeleteChannel", vocantoDeleteChannel != nullptr},
        {"vocantoDeleteVoice", vocantoDeleteVoice != nullptr}};
    for (const auto &[name, bound] : made)
      if (!bound)
        return name;
    return nullptr;
  }
};

} // namespace vocanto

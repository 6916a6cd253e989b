// The registry value that names the engine's folder: "Path" under
// HKEY_LOCAL_MACHINE\Software\Vocanto\TTS. All tests share it, so they run one at a time.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// Stores the data bytes exactly as given, with the given type (REG_SZ data should end in a NUL).
void SetEnginePathValue(DWORD type, const std::string &data);
// A plain string value naming the folder.
void SetEnginePath(const std::string &folder);
// Removes the value but keeps the key.
void DeleteEnginePathValue();
// Removes the key with its values (nothing happens when it is absent).
void DeleteEngineKey();

// Clears the key before a test and again after it, so no test sees another's value.
class EngineKeyReset {
public:
  EngineKeyReset() { DeleteEngineKey(); }
  ~EngineKeyReset() { DeleteEngineKey(); }
  EngineKeyReset(const EngineKeyReset &) = delete;
  EngineKeyReset &operator=(const EngineKeyReset &) = delete;
};

} // namespace e2e

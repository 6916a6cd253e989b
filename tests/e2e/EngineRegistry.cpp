/*
 * Writes and removes the one registry value that tells the program where the engine is. Setting or
 * deleting the value goes through a short-lived handle that creates the key when needed, while
 * removing the key works by name alone. Failed writes throw; failed deletions are ignored.
 */
#include "EngineRegistry.h"

#include <stdexcept>

namespace e2e {
namespace {

constexpr char kKey[] = "Software\\Vocanto\\TTS";
constexpr char kValue[] = "Path";

class OpenKey {
public:
  OpenKey() {
    LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_SET_VALUE, nullptr, &key_, nullptr);
    if (status != ERROR_SUCCESS)
      throw std::runtime_error("cannot create the engine's registry key (error " +
                               std::to_string(status) + ")");
  }
  // Runs only when the constructor succeeded, so key_ is an open key here.
  ~OpenKey() { RegCloseKey(key_); }
  OpenKey(const OpenKey &) = delete;
  OpenKey &operator=(const OpenKey &) = delete;
  HKEY Get() const { return key_; }

private:
  HKEY key_ = nullptr;
};

} // namespace

void SetEnginePathValue(DWORD type, const std::string &data) {
  OpenKey key;
  LONG status =
      RegSetValueExA(key.Get(), kValue, 0, type, reinterpret_cast<const BYTE *>(data.data()),
                     static_cast<DWORD>(data.size()));
  if (status != ERROR_SUCCESS)
    throw std::runtime_error("cannot set the engine's registry value (error " +
                             std::to_string(status) + ")");
}

void SetEnginePath(const std::string &folder) {
  // The stored size must count the closing NUL: a folder of 9 characters is written as 10 bytes.
  SetEnginePathValue(REG_SZ, folder + std::string(1, '\0'));
}

void DeleteEnginePathValue() {
  // OpenKey creates an absent key, so afterwards the key exists without the value.
  OpenKey key;
  RegDeleteValueA(key.Get(), kValue);
}

void DeleteEngineKey() { RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKey); }

} // namespace e2e

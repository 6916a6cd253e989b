/*
 * Opens a registry key and reads string values from it. OpenKey must succeed before ReadString can
 * find anything, and each call replaces the key opened before.
 */
#include "platform/Registry.h"

#include "platform/Exceptions.h"
#include "platform/TextRules.h"

#include <vector>

bool TRegistry::OpenKey(const std::string &key, bool canCreate) {
  LONG status;
  if (canCreate)
    status = RegCreateKeyExA(RootKey_, key.c_str(), 0, nullptr, 0, Access_, nullptr, Key_.Receive(),
                             nullptr);
  else
    status = RegOpenKeyExA(RootKey_, key.c_str(), 0, Access_, Key_.Receive());
  // Receive has already closed the previous key, so after a failure no key is open and ReadString
  // returns an empty string.
  if (status != ERROR_SUCCESS)
    Key_.Reset();
  return status == ERROR_SUCCESS;
}

std::string TRegistry::ReadString(const std::string &name) {
  if (!Key_.Get())
    return {};
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(Key_.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return {};
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw Exception("Invalid data type for '" + name + "'");
  // The value may change between the two queries; ask again until it fits.
  std::vector<char> data(size + 1);
  for (;;) {
    // The call overwrites got with the size stored or needed, so it is set from the buffer again
    // on each pass.
    DWORD got = static_cast<DWORD>(data.size());
    const LONG status = RegQueryValueExA(Key_.Get(), name.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE *>(data.data()), &got);
    if (status == ERROR_MORE_DATA) {
      data.resize(got + 1);
      continue;
    }
    if (status != ERROR_SUCCESS)
      return {};
    // The type is checked again because the value may have been replaced since the first query.
    if (type != REG_SZ && type != REG_EXPAND_SZ)
      throw Exception("Invalid data type for '" + name + "'");
    return std::string(TextRules::UpToFirstNul(std::string_view(data.data(), got)));
  }
}

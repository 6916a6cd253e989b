// Reads values from the registry through one open key at a time.
#pragma once

#include "platform/Handles.h"

#include <string>

class TRegistry {
public:
  // The access mask is used by every OpenKey.
  explicit TRegistry(REGSAM access) : Access_(access) {}

  void SetRootKey(HKEY root) { RootKey_ = root; }
  // Opens key below the root; with canCreate false a missing key is not made.
  bool OpenKey(const std::string &key, bool canCreate);
  void CloseKey() { Key_.Reset(); }

  // A string value as stored: REG_SZ and REG_EXPAND_SZ cut at the first NUL,
  // no expansion. No open key or no such value reads as "". Any other type
  // raises "Invalid data type for '<name>'".
  std::string ReadString(const std::string &name);

private:
  REGSAM Access_;
  HKEY RootKey_ = HKEY_CURRENT_USER;
  UniqueKey Key_;
};

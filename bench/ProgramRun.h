// Orvane.exe driven as a user would: the engine's folder in the registry, the program started in
// a working folder with its four texts, Start pressed, the window closed afterwards.
#pragma once

#include <windows.h>

#include <string>

// HKLM\Software\Vocanto\TTS "Path" while the owner lives; what was there before comes back.
class EnginePathSetting {
public:
  EnginePathSetting();
  EnginePathSetting(const EnginePathSetting &) = delete;
  EnginePathSetting &operator=(const EnginePathSetting &) = delete;
  ~EnginePathSetting();

  void Set(const std::string &engineFolder);

private:
  bool HadVendorKey_ = false;
  bool HadKey_ = false;
  bool HadValue_ = false;
  DWORD OldType_ = REG_SZ;
  std::string OldData_;
};

// Starts the program in workingFolder, waits until Start can be pressed, presses it and returns
// the seconds from the press until Start is enabled again; then closes the program, counting
// the close requests it refused.
double TimeProgramRun(const std::string &exePath, const std::string &workingFolder,
                      int &refusedCloses);

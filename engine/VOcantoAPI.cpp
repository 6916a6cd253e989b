#include "engine/VOcantoAPI.h"

#include "platform/Dialogs.h"
#include "platform/Registry.h"

#include <cstdlib>

HMODULE EngineLibrary = nullptr;

#define VOCANTO_DEFINE_ENTRY_POINT(name, type) type name = nullptr;
VOCANTO_EXPORTS(VOCANTO_DEFINE_ENTRY_POINT)
#undef VOCANTO_DEFINE_ENTRY_POINT

namespace {

const char EngineKey[] = "Software\\Vocanto\\TTS";
const char EngineFolderValue[] = "Path";
const char LibraryName[] = "\\VOCANTO.DLL";

// The engine's folder as the installer wrote it; "" when there is none.
// Raises when the value is not a string.
std::string RegisteredEngineFolder() {
  TRegistry Registry(KEY_READ);
  Registry.SetRootKey(HKEY_LOCAL_MACHINE);
  Registry.OpenKey(EngineKey, false); // a missing key reads as an empty value
  return Registry.ReadString(EngineFolderValue);
}

} // namespace

bool LoadEngineLibrary(std::string Folder) {
  if (EngineLibrary)
    return true;
  if (Folder.empty()) {
    Folder = RegisteredEngineFolder();
    if (Folder.empty()) {
      ShowMessage("Kan pad naar Vocanto TTS niet vinden in register!");
      // Nothing can go on without the engine: end through the ordinary exit,
      // as a failure.
      std::exit(1);
    }
  }
  EngineLibrary = LoadLibraryA((Folder + LibraryName).c_str());
  if (!EngineLibrary) {
    ShowMessage("Kan VOCANTO.DLL niet vinden!");
    return false;
  }
#define VOCANTO_BIND_ENTRY_POINT(name, type)                                                       \
  name = reinterpret_cast<type>(reinterpret_cast<void *>(BindEntryPoint(EngineLibrary, #name)));
  VOCANTO_EXPORTS(VOCANTO_BIND_ENTRY_POINT)
#undef VOCANTO_BIND_ENTRY_POINT
  return true;
}

FARPROC BindEntryPoint(HMODULE Library, const std::string &Name) {
  const FARPROC address = GetProcAddress(Library, Name.c_str());
  if (!address)
    ShowMessage("Kan de functie " + Name + " niet vinden in VOCANTO.DLL");
  return address;
}

bool StartEngine() {
  if (!LoadEngineLibrary(""))
    return false;
  if (!vocantoInitialize)
    return false;
  return vocanto::IsTrue(vocantoInitialize());
}

void StopEngine() {
  if (!EngineLibrary)
    return;
  if (vocantoClose)
    vocantoClose();
  FreeLibrary(EngineLibrary);
}

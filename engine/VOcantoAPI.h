// Access to the speech engine library VOCANTO.DLL: finding it through the
// registry, loading it, binding its entry points by name, starting and
// stopping the engine.
#pragma once

#include "engine/VOcantoExports.h"

#include <windows.h>

#include <string>

// The loaded library; null until LoadEngineLibrary loaded it. StopEngine
// frees the library but leaves the value here.
extern HMODULE EngineLibrary;

// One variable per export, named as the export; null where the library has
// no entry point of that name. Written once by LoadEngineLibrary.
#define VOCANTO_DECLARE_ENTRY_POINT(name, type) extern type name;
VOCANTO_EXPORTS(VOCANTO_DECLARE_ENTRY_POINT)
#undef VOCANTO_DECLARE_ENTRY_POINT

// Loads and binds the library when it is not loaded yet and initialises the
// engine; true when the engine is ready. Main thread, once.
bool StartEngine();
// Shuts the engine down and frees the library; nothing when none was loaded.
void StopEngine();

// Loads the library from folder (an empty folder: the one in the registry)
// and binds every entry point; true when the library is loaded, now or before.
bool LoadEngineLibrary(std::string Folder);
// The address of the export Name, or null after saying that it is missing.
FARPROC BindEntryPoint(HMODULE Library, const std::string &Name);

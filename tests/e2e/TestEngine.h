// The project's test engine (a stand-in VOCANTO.DLL): installing a variant into a folder of the
// test's own, and reading back the calls it recorded in calls.log beside it.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

// Copies the files of the variant (full, missing3, noinit, noclose, broken) into the folder and
// writes the folder's engine.cfg.
void InstallEngine(const std::string &variant, const std::string &folder,
                   const std::string &config = "");

struct EngineCall {
  std::string function; // or OVERLAP
  DWORD thread = 0;
  int priority = 0;
  char startButton = '?';                  // E, D or -
  std::map<std::string, std::string> args; // name=value

  // The argument's value, or "<absent>" so that comparisons fail readably.
  std::string Arg(const std::string &name) const;
};

// calls.log of the engine in that folder; empty when the engine never wrote it.
std::vector<EngineCall> ReadEngineCalls(const std::string &engineFolder);

std::vector<std::string> FunctionNames(const std::vector<EngineCall> &calls);

} // namespace e2e

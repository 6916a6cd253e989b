#include "Paths.h"

#include <algorithm>

namespace e2e {
namespace {

// The build passes paths with forward slashes (it cannot write backslashes in a definition
// portably); Windows and Wine take either, but the program's messages show backslashes.
std::string WithBackslashes(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

} // namespace

std::string OrvaneExePath() { return WithBackslashes(ORVANE_E2E_EXE); }

std::string TestEnginesFolder() { return WithBackslashes(ORVANE_E2E_ENGINES); }

std::string JoinPath(const std::string &folder, const std::string &name) {
  if (!folder.empty() && folder.back() == '\\')
    return folder + name;
  return folder + '\\' + name;
}

} // namespace e2e

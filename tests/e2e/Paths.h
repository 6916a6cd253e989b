// Where the build put the program and the test engines, as Windows paths.
#pragma once

#include <string>

namespace e2e {

// The program under test.
std::string OrvaneExePath();

// The folder that holds one folder per test engine variant (full, missing3, ...).
std::string TestEnginesFolder();

// Folder and name joined with one backslash.
std::string JoinPath(const std::string &folder, const std::string &name);

} // namespace e2e

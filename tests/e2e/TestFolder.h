// A fresh folder under the Windows temporary folder for one test, removed with everything in it
// when the test ends; and the file operations the tests need in it.
#pragma once

#include <string>

namespace e2e {

class TestFolder {
public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder &) = delete;
  TestFolder &operator=(const TestFolder &) = delete;

  // Full path without a trailing backslash, in its long form (as the program's messages show it).
  const std::string &Path() const { return path_; }
  std::string operator/(const std::string &name) const;

  // Creates a folder inside (one level) and returns its full path.
  std::string MakeFolder(const std::string &name) const;

private:
  std::string path_;
};

// Writes the bytes exactly as given (no line-end translation).
void WriteBytes(const std::string &path, const std::string &bytes);
// The whole file, or an empty string when it does not exist.
std::string ReadBytes(const std::string &path);
bool FileExists(const std::string &path);
// Copies every file of the source folder (not its subfolders) into the target folder.
void CopyFiles(const std::string &fromFolder, const std::string &toFolder);
void CopyOneFile(const std::string &from, const std::string &to);

} // namespace e2e

// A folder of the benchmark's own under the temp folder, removed with everything in it when the
// owner goes; and the few file operations the benchmark needs.
#pragma once

#include <string>

class ScratchFolder {
public:
  explicit ScratchFolder(const std::string &label);
  ScratchFolder(const ScratchFolder &) = delete;
  ScratchFolder &operator=(const ScratchFolder &) = delete;
  ~ScratchFolder();

  const std::string &Path() const { return Path_; }
  std::string operator/(const std::string &name) const;
  std::string MakeFolder(const std::string &name) const;

private:
  std::string Path_;
};

std::string JoinPath(const std::string &folder, const std::string &name);
void WriteWholeFile(const std::string &path, const std::string &bytes);
void CopyWholeFile(const std::string &from, const std::string &to);
// -1 when the file cannot be opened.
long long FileSize(const std::string &path);

// Where the command's audio goes: a WAV or raw file, or standard output. A file is written
// under a temporary name beside its target and renamed only once complete, so a failed run
// leaves no half-written file behind.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vocanto::tool {

enum class AudioFormat { Wav, Raw };

class AudioOutput {
public:
  // Null with a message in error when the file cannot be created.
  static std::unique_ptr<AudioOutput> ToFile(const std::string &path, AudioFormat format,
                                             std::string &error);
  static std::unique_ptr<AudioOutput> ToStandardOutput(AudioFormat format);

  ~AudioOutput(); // an unfinished file is removed

  bool Write(const int16_t *samples, size_t count);
  // Completes the header, closes and renames the file; false (and nothing left) on failure.
  bool Finish(std::string &error);

  AudioOutput(const AudioOutput &) = delete;
  AudioOutput &operator=(const AudioOutput &) = delete;

private:
  AudioOutput(std::FILE *stream, AudioFormat format, std::string target, std::string temporary);
  bool WriteHeader(uint32_t sampleCount);

  std::FILE *stream_;
  AudioFormat format_;
  std::string target_;         // empty for standard output
  std::string temporary_;      // the file being written
  std::vector<uint8_t> bytes_; // a block's samples in file order, reused
  uint64_t sampleCount_ = 0;
  bool ok_ = true;
  bool finished_ = false;
};

} // namespace vocanto::tool

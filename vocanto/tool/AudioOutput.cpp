#include "vocanto/tool/AudioOutput.h"

#include "vocanto/core/Wav.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace vocanto::tool {

namespace {

// Windows rename refuses an existing target, so MoveFileExA is told to replace it; POSIX rename
// does so by itself.
bool ReplaceFile(const std::string &from, const std::string &to) {
#ifdef _WIN32
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::ToFile(const std::string &path, AudioFormat format,
                                                 std::string &error) {
  std::string temporary = path + ".vocanto-part";
  std::FILE *stream = std::fopen(temporary.c_str(), "wb");
  if (!stream) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<AudioOutput> output(new AudioOutput(stream, format, path, temporary));
  // The object owns the stream by now, so on failure its destructor closes and removes the part
  // file.
  if (!output->WriteHeader(0)) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return output;
}

std::unique_ptr<AudioOutput> AudioOutput::ToStandardOutput(AudioFormat format) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::unique_ptr<AudioOutput> output(new AudioOutput(stdout, format, "", ""));
  // A pipe cannot be rewound to fill in the length: the header then says "to the end".
  const bool seekable = std::ftell(stdout) == 0;
  output->WriteHeader(seekable ? 0 : UnknownLength);
  return output;
}

AudioOutput::AudioOutput(std::FILE *stream, AudioFormat format, std::string target,
                         std::string temporary)
    : stream_(stream), format_(format), target_(std::move(target)),
      temporary_(std::move(temporary)) {}

AudioOutput::~AudioOutput() {
  if (finished_ || temporary_.empty())
    return;
  std::fclose(stream_);
  std::remove(temporary_.c_str());
}

bool AudioOutput::WriteHeader(uint32_t sampleCount) {
  if (format_ != AudioFormat::Wav)
    return true;
  const auto header = WavHeader(sampleCount);
  ok_ = ok_ && std::fwrite(header.data(), 1, header.size(), stream_) == header.size();
  return ok_;
}

bool AudioOutput::Write(const int16_t *samples, size_t count) {
  if (!ok_)
    return false;
  bytes_.clear();
  AppendPcm(samples, count, bytes_);
  ok_ = std::fwrite(bytes_.data(), 1, bytes_.size(), stream_) == bytes_.size();
  sampleCount_ += count;
  return ok_;
}

bool AudioOutput::Finish(std::string &error) {
  // The header's count has 32 bits; a larger one is held at UnknownLength instead of wrapping
  // round.
  const uint32_t count =
      sampleCount_ >= UnknownLength ? UnknownLength : static_cast<uint32_t>(sampleCount_);
  if (ok_ && format_ == AudioFormat::Wav && std::fseek(stream_, 0, SEEK_SET) == 0)
    WriteHeader(count);
  // The flush stands first so that it runs even when ok_ is already false.
  ok_ = std::fflush(stream_) == 0 && ok_;
  const char *what = target_.empty() ? "standard output" : target_.c_str();
  if (temporary_.empty()) {
    finished_ = true;
    if (!ok_)
      error = std::string("cannot write ") + what;
    return ok_;
  }
  const int closed = std::fclose(stream_);
  // Set before the rename is tried: the stream is closed, and the destructor must not close it
  // again.
  finished_ = true;
  if (!ok_ || closed != 0 || !ReplaceFile(temporary_, target_)) {
    error = std::string("cannot write ") + what + ": " + std::strerror(errno);
    std::remove(temporary_.c_str());
    return false;
  }
  return true;
}

} // namespace vocanto::tool

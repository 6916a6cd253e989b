/*
 * Serialises samples into a 44-byte RIFF header followed by the data, and writes every multi-byte
 * field low byte first through one helper.
 */
#include "bench/voice/WavFile.h"

#include "vocanto/core/Speech.h"

#include <fstream>

namespace {

void Put(std::ofstream &file, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool WriteWav(const std::string &path, const std::vector<int16_t> &samples) {
  std::ofstream file(path, std::ios::binary);
  if (!file)
    return false;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  file.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 100 samples give 200 data bytes and 236 here.
  Put(file, 36 + dataBytes, 4);
  file.write("WAVEfmt ", 8);
  Put(file, 16, 4);
  Put(file, 1, 2); // PCM
  Put(file, 1, 2); // mono
  Put(file, vocanto::SampleRate, 4);
  Put(file, vocanto::SampleRate * 2, 4);
  Put(file, 2, 2);
  Put(file, 16, 2);
  file.write("data", 4);
  Put(file, dataBytes, 4);
  for (int16_t s : samples)
    Put(file, static_cast<uint16_t>(s), 2);
  // A failed write leaves the stream failed, so one test covers them all.
  return static_cast<bool>(file);
}

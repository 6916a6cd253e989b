// Writes 16-bit mono PCM at the engine's rate to a WAV file, for the benchmark's measurements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool WriteWav(const std::string &path, const std::vector<int16_t> &samples);

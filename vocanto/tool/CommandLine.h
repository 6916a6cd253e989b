// The command's arguments, parsed and checked.
#pragma once

#include <string>
#include <vector>

namespace vocanto::tool {

enum class Mode {
  Speak,
  Help,
  Voices,   // the voices, one a line
  Phonemes, // lines on standard input to their transcriptions
  Notation  // the phoneme notation table
};

enum class Output { Default, WavFile, RawFile, StandardOutput };

struct CommandLine {
  Mode mode = Mode::Speak;
  std::string voice;  // empty: the first voice
  float tempo = 1.0f; // from -s: words per minute / 175
  Output output = Output::Default;
  std::string outputPath;
  std::string textFile; // -f; empty: the words, or standard input
  std::vector<std::string> words;
  bool profile = false;        // where the time goes, on standard error
  bool timing = false;         // the timed phones on standard output instead of audio
  bool firstBlockTime = false; // time to the first block, on standard error; then stop
  unsigned maxBlock = 4096;    // samples per block (--block)
  long limitSeconds = 0;       // stop after this much audio (--limit); 0: the whole text
};

constexpr int DefaultWordsPerMinute = 175; // tempo 1.0
constexpr int MinWordsPerMinute = 80;
constexpr int MaxWordsPerMinute = 450;

// False with a message in error for an unknown option or a bad value.
bool ParseCommandLine(int argc, char **argv, CommandLine &command, std::string &error);

const char *Usage();

} // namespace vocanto::tool

/*
 * Reads the arguments from left to right into a CommandLine, checking each value as it comes.
 * Three small lambdas inside the loop do the shared work: one fetches an option's value, the
 * others see that only one output and one mode are chosen. The first error ends the parse with a
 * message and leaves the command partly filled, so a caller must not use it after false.
 */
#include "vocanto/tool/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vocanto::tool {

namespace {

// Takes a whole decimal number within min and max, both included. The test on *text refuses an
// empty string and the one on *end refuses leftovers: "120x" stops at the x. strtol reports
// overflow through errno and does not clear it, hence the reset before the call. The value is
// written even when the result is false.
bool ParseNumber(const char *text, long min, long max, long &value) {
  char *end = nullptr;
  errno = 0;
  value = std::strtol(text, &end, 10);
  return *text && *end == '\0' && errno == 0 && value >= min && value <= max;
}

} // namespace

bool ParseCommandLine(int argc, char **argv, CommandLine &command, std::string &error) {
  bool outputGiven = false;
  bool modeGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char *&out) {
      if (i + 1 >= argc) {
        error = "option " + arg + " needs a value";
        return false;
      }
      // Moving i here makes the loop skip the value. It is taken whatever it looks like, so "-f
      // -x" names a file called "-x".
      out = argv[++i];
      return true;
    };
    auto setOutput = [&](Output output) {
      const char *path = nullptr;
      // A second output option is refused even when it repeats the first. --stdout takes no value
      // and returns before one is fetched.
      if (outputGiven) {
        error = "give only one of -w, --raw and --stdout";
        return false;
      }
      outputGiven = true;
      command.output = output;
      if (output == Output::StandardOutput)
        return true;
      if (!value(path))
        return false;
      command.outputPath = path;
      return true;
    };
    auto setMode = [&](Mode mode) {
      // The same mode given twice is refused too. --profile, --timing and --first-block-time are
      // plain flags and do not count as modes.
      if (modeGiven) {
        error = "give only one of --help, --voices, --phonemes and --notation";
        return false;
      }
      modeGiven = true;
      command.mode = mode;
      return true;
    };
    const char *v = nullptr;
    if (arg == "--") {
      // Everything after "--" is text, even with a leading dash. The inner loop runs i up to argc,
      // which ends the outer loop as well.
      for (++i; i < argc; ++i)
        command.words.push_back(argv[i]);
    } else if (arg == "-h" || arg == "--help") {
      if (!setMode(Mode::Help))
        return false;
    } else if (arg == "--voices") {
      if (!setMode(Mode::Voices))
        return false;
    } else if (arg == "--phonemes") {
      if (!setMode(Mode::Phonemes))
        return false;
    } else if (arg == "--notation") {
      if (!setMode(Mode::Notation))
        return false;
    } else if (arg == "-v") {
      if (!value(v))
        return false;
      command.voice = v;
    } else if (arg == "-s") {
      long wpm;
      if (!value(v))
        return false;
      if (!ParseNumber(v, MinWordsPerMinute, MaxWordsPerMinute, wpm)) {
        error = "-s wants words per minute from " + std::to_string(MinWordsPerMinute) + " to " +
                std::to_string(MaxWordsPerMinute) + ", not '" + v + "'";
        return false;
      }
      // 350 words per minute give 350 / 175 = 2.0; the allowed range runs from about 0.46 to 2.57.
      command.tempo = static_cast<float>(wpm) / DefaultWordsPerMinute;
    } else if (arg == "-w") {
      if (!setOutput(Output::WavFile))
        return false;
    } else if (arg == "--raw") {
      if (!setOutput(Output::RawFile))
        return false;
    } else if (arg == "--stdout") {
      if (!setOutput(Output::StandardOutput))
        return false;
    } else if (arg == "-f") {
      if (!value(v))
        return false;
      command.textFile = v;
    } else if (arg == "--profile") {
      command.profile = true;
    } else if (arg == "--timing") {
      command.timing = true;
    } else if (arg == "--first-block-time") {
      command.firstBlockTime = true;
    } else if (arg == "--limit") {
      if (!value(v))
        return false;
      // The minimum is 1 because a limit of 0 stands for the whole text.
      if (!ParseNumber(v, 1, 1L << 30, command.limitSeconds)) {
        error = std::string("--limit wants seconds of audio, not '") + v + "'";
        return false;
      }
    } else if (arg == "--block") {
      long samples;
      if (!value(v))
        return false;
      if (!ParseNumber(v, 1, 1 << 20, samples)) {
        error = std::string("--block wants a number of samples, not '") + v + "'";
        return false;
      }
      // At most 1048576 after the check, so the cast to unsigned loses nothing.
      command.maxBlock = static_cast<unsigned>(samples);
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" has size 1 and goes to the words instead. "-5" ends up here unless "--" came
      // before it.
      error = "unknown option " + arg;
      return false;
    } else {
      command.words.push_back(arg);
    }
  }
  // Checked after the loop, since -f and the words may come in either order.
  if (!command.textFile.empty() && !command.words.empty()) {
    error = "give the text either with -f or as words, not both";
    return false;
  }
  return true;
}

// The rates 80, 450 and 175 and the block size 4096 are typed out in this text, not taken from the
// constants and defaults in the header, so a change there needs one here too.
const char *Usage() {
  return "usage: vocanto [-v VOICE] [-s WORDS_PER_MINUTE] [-w FILE.wav | --raw FILE.raw | "
         "--stdout]\n"
         "               [-f TEXTFILE | TEXT...]\n"
         "       vocanto --voices | --phonemes | --notation | --help\n"
         "\n"
         "Speaks Dutch text (Windows-1252, or UTF-8) from the words given, a file, or standard\n"
         "input, as 16-bit mono 22050 Hz audio.\n"
         "  -v VOICE        the voice (see --voices); the first one by default\n"
         "  -s WPM          speaking rate, 80 to 450 words per minute (175 is normal)\n"
         "  -w FILE         write a WAV file\n"
         "  --raw FILE      write raw samples (16-bit little-endian)\n"
         "  --stdout        write WAV to standard output (the default when it is no terminal;\n"
         "                  with a terminal and no output given, the command refuses)\n"
         "  --voices        list the voices: name, m or f, median pitch in Hz\n"
         "  --phonemes      read lines on standard input, print each with its transcription\n"
         "  --notation      print the phoneme notation: symbol and IPA\n"
         "  --profile       print where the time goes (front end, prosody, synthesis)\n"
         "  --timing        print the timed phones (start, end, symbol, stress, class, pitch, the\n"
         "                  word on its first phone), no audio\n"
         "  --first-block-time  print the time to the first block of audio and stop\n"
         "  --block N       at most N samples a block (default 4096)\n"
         "  --limit S       stop after S seconds of audio\n"
         "Exit status: 0 done, 1 the output could not be written, 2 bad usage or input.\n";
}

} // namespace vocanto::tool

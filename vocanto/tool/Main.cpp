// vocanto: speaks Dutch text into a WAV or raw file, and shows what the engine makes of it.
#include "vocanto/core/Channel.h"
#include "vocanto/core/Phonemes.h"
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/text/FromUtf8.h"
#include "vocanto/core/text/TextAnalysis.h"
#include "vocanto/core/synthesis/Voices.h"
#include "vocanto/tool/AudioOutput.h"
#include "vocanto/tool/CommandLine.h"
#include "vocanto/tool/Profile.h"
#include "vocanto/tool/TextInput.h"

#include <chrono>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <io.h>
// Windows has these under names with an underscore; the macros let Speak use the POSIX names
// everywhere.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

using namespace vocanto;
using namespace vocanto::tool;

namespace {

// Usage spells out these numbers for the user, so the two must change together.
constexpr int ExitOutputFailed = 1;
constexpr int ExitUsage = 2;

// Hands the code back, so that a caller can report and leave in one return statement.
int Fail(int code, const std::string &message) {
  std::fprintf(stderr, "vocanto: %s\n", message.c_str());
  return code;
}

int ListVoices() {
  for (const VoiceSpec &voice : Voices())
    std::printf("%s\t%c\t%.0f\n", voice.name, static_cast<char>(voice.sex), voice.medianPitch);
  return 0;
}

int ListNotation() {
  for (const PhonemeInfo &info : PhonemeTable())
    if (info.phoneme != Phoneme::Pause)
      std::printf("%s\t%s\n", info.symbol, info.ipa);
  return 0;
}

// Each line of standard input with the transcription of the words said for it.
int Transcribe() {
  // Built once and used for all the lines.
  const Pronouncer pronouncer;
  TextAnalysis analysis;
  const auto input = ReadAll(stdin);
  if (!input)
    return Fail(ExitUsage, "cannot read standard input");
  size_t start = 0;
  while (start < input->size()) {
    size_t end = input->find('\n', start);
    // A last line without a newline runs to the end of the input, and start then lands past it,
    // ending the loop. For "a\n" start becomes 2, the size, so no extra empty line is printed.
    if (end == std::string::npos)
      end = input->size();
    std::string line = input->substr(start, end - start);
    start = end + 1;
    // Drops the carriage return of a CRLF line end, which would otherwise be analysed and printed.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    // The conversion works on a copy, because the line is printed back in the bytes it came in.
    std::string text = line;
    ToWindows1252(text);
    analysis.SetText(text.data(), text.size());
    std::string transcription;
    Phrase phrase;
    while (analysis.NextPhrase(phrase)) {
      pronouncer.Pronounce(phrase);
      for (const Word &word : phrase.words) {
        // Skipped before the separator is added, so a word without phones leaves no double space.
        if (word.phones.empty())
          continue;
        if (!transcription.empty())
          transcription += ' ';
        transcription += ToNotation(word.phones);
      }
    }
    std::printf("%s\t%s\n", line.c_str(), transcription.c_str());
  }
  return 0;
}

// The text to speak, from the file, the words or standard input, in Windows-1252.
std::optional<std::string> ReadText(const CommandLine &command) {
  // Stays empty when reading fails, which Speak tells apart from a text of no characters.
  std::optional<std::string> text;
  if (!command.textFile.empty()) {
    text = ReadFile(command.textFile);
  } else if (!command.words.empty()) {
    text.emplace();
    for (const std::string &word : command.words)
      *text += (text->empty() ? "" : " ") + word;
  } else {
    text = ReadAll(stdin);
  }
  if (text)
    ToWindows1252(*text);
  return text;
}

// The voice is looked up before the text is read, so a wrong name fails without waiting for
// standard input. The three measuring flags are tried in a fixed order and return before any
// output is opened: --profile wins over --timing, and -w creates no file with either.
int Speak(const CommandLine &command) {
  const VoiceSpec *voice = command.voice.empty() ? &Voices().front() : FindVoice(command.voice);
  if (!voice)
    return Fail(ExitUsage, "unknown voice '" + command.voice + "' (see --voices)");

  std::optional<std::string> text = ReadText(command);
  if (!text)
    return Fail(ExitUsage,
                "cannot read " + (command.textFile.empty() ? "standard input" : command.textFile));

  ChannelSettings settings;
  settings.sound.tempo = command.tempo;
  settings.maxBlockSamples = command.maxBlock;

  if (command.profile) {
    PrintProfile(*voice, settings, *text);
    return 0;
  }
  if (command.timing) {
    PrintTimings(*voice, settings, *text);
    return 0;
  }
  if (command.firstBlockTime) {
    using Clock = std::chrono::steady_clock;
    // The clock starts before the channel is built, so its setup counts; reading the text does
    // not.
    const auto start = Clock::now();
    Channel channel(*voice, settings);
    channel.SetText(text->data(), text->size());
    Block block;
    channel.NextBlock(block);
    const std::chrono::duration<double, std::milli> took = Clock::now() - start;
    std::fprintf(stderr, "first block: %.3f ms (%u samples)\n", took.count(), block.size);
    return 0;
  }

  std::unique_ptr<AudioOutput> output;
  std::string error;
  const AudioFormat format =
      command.output == Output::RawFile ? AudioFormat::Raw : AudioFormat::Wav;
  if (command.output == Output::WavFile || command.output == Output::RawFile) {
    output = AudioOutput::ToFile(command.outputPath, format, error);
    if (!output)
      return Fail(ExitOutputFailed, error);
  } else {
    // No sound device to play on: with no output given, only a pipe or a file will do.
    if (command.output == Output::Default && isatty(fileno(stdout)))
      return Fail(ExitUsage, "no output given: use -w FILE.wav, --raw FILE or --stdout");
    output = AudioOutput::ToStandardOutput(format);
  }

  Channel channel(*voice, settings);
  channel.SetText(text->data(), text->size());
  // Widened before the multiplication: the largest limit, 2^30 seconds, times the sample rate
  // would overflow 32 bits.
  const uint64_t limit = static_cast<uint64_t>(command.limitSeconds) * SampleRate;
  uint64_t written = 0;
  Block block;
  // The limit is tested before a block is made, and blocks are written whole, so the audio may run
  // past it by part of a block. With --limit 1 at 22050 Hz and full blocks of 4096, five blocks
  // give 20480 samples and the sixth ends at 24576.
  while ((limit == 0 || written < limit) && channel.NextBlock(block)) {
    // No message here: the output remembers the failure, and Finish below returns it and removes
    // the part file.
    if (!output->Write(block.samples, block.size))
      break;
    written += block.size;
  }
  if (!output->Finish(error))
    return Fail(ExitOutputFailed, error);
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  CommandLine command;
  std::string error;
  if (!ParseCommandLine(argc, argv, command, error)) {
    std::fprintf(stderr, "vocanto: %s\n%s", error.c_str(), Usage());
    return ExitUsage;
  }
  // There is no default, and a mode without a case of its own would go on to Speak.
  switch (command.mode) {
  case Mode::Help:
    std::fputs(Usage(), stdout);
    return 0;
  case Mode::Voices:
    return ListVoices();
  case Mode::Notation:
    return ListNotation();
  case Mode::Phonemes:
    return Transcribe();
  case Mode::Speak:
    break;
  }
  return Speak(command);
}

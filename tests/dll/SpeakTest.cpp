// Speaking to WAV files and aloud, and what the per-channel and engine-wide settings do to the
// sound.
#include "LoadedVocanto.h"

#include "vocanto/core/Wav.h"

#include <mmsystem.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace dlltest {
namespace {

using vocanto::IsTrue;

class SpeakTest : public ReadyEngine {
protected:
  // Sets the text and reads it to the end in one go. Settings count from the moment the text is
  // set, so a test must make its changes before calling this.
  Speech Say(const VoiceChannel &speaker, const std::string &text) {
    engine.vocantoSetInputText(speaker.channel, text.c_str());
    return ReadSpeech(engine, speaker.channel);
  }
};

// Loudest sample regardless of sign, 0 for no audio. The work is done in int because the absolute
// value of -32768 does not fit in an int16_t.
int Peak(const std::vector<int16_t> &audio) {
  int peak = 0;
  for (int16_t sample : audio)
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

// A manual-reset event that starts unset: once the library sets it, it stays set, however often a
// test waits on it. The handle must stay open until the write that was given it has ended.
class Event {
public:
  Event() : handle_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
  ~Event() { CloseHandle(handle_); }
  HANDLE Get() const { return handle_; }
  // False covers a timeout as well as a failed wait; with 0 ms it only looks at the state and does
  // not wait.
  bool WaitSet(DWORD ms) const { return WaitForSingleObject(handle_, ms) == WAIT_OBJECT_0; }

private:
  HANDLE handle_;
};

const char kText[] = "Op de dijk stond een molen.\r\nDe wind draaide.";

TEST_F(SpeakTest, SpeakToFileWritesTheBlocksAudioAsWav) {
  VoiceChannel speaker(engine, "Sanne");
  ASSERT_TRUE(IsTrue(engine.vocantoSetTempo(speaker.channel, 120)));
  ASSERT_TRUE(IsTrue(engine.vocantoSetVolume(speaker.channel, 80)));
  // The reference for the file, read from the same channel with the same tempo and volume. The
  // minimum size below keeps two nearly empty results from passing as equal.
  const Speech blocks = Say(speaker, kText);
  ASSERT_GT(blocks.audio.size(), 10000u);

  const std::string path = folder / "molen.wav";
  // A file is already there, so the test also shows that a finished write replaces it.
  e2e::WriteBytes(path, "an older file of that name");
  Event finished;
  ASSERT_TRUE(
      IsTrue(engine.vocantoSpeakToFile(speaker.channel, kText, path.c_str(), finished.Get())));
  // The call above only starts the write, so the file may not be read before the event is set.
  ASSERT_TRUE(finished.WaitSet(60000));
  const std::string bytes = ReadFileBytes(path);
  vocanto::WavFormat format;
  ASSERT_TRUE(vocanto::ReadWavHeader(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(),
                                     format));
  ASSERT_EQ(format.sampleCount, blocks.audio.size());
  // Two bytes a sample and nothing after them: 10000 samples would make the header plus 20000
  // bytes.
  ASSERT_EQ(bytes.size(), vocanto::WavHeaderSize + 2 * blocks.audio.size());
  std::vector<int16_t> samples(blocks.audio.size());
  // Copied instead of read through a cast pointer, since the bytes of a string need not be aligned
  // for int16_t.
  std::memcpy(samples.data(), bytes.data() + vocanto::WavHeaderSize, 2 * samples.size());
  EXPECT_TRUE(samples == blocks.audio) << "the same samples as the blocks";
  EXPECT_FALSE(e2e::FileExists(path + ".part"));
  EXPECT_FALSE(IsTrue(engine.vocantoAbortSpeakToFile())) << "nothing going on any more";
}

TEST_F(SpeakTest, AnAbortedWriteLeavesNoFile) {
  // Long enough that the write is still going on when the second call and the abort arrive; with a
  // short text both checks below could find it finished.
  std::string longText;
  while (longText.size() < 200000)
    longText += "Dit is een lange tekst die niet af zal komen. ";
  VoiceChannel speaker(engine, "Daan");
  const std::string path = folder / "lang.wav";
  // The abort has to leave the path as it was: no file where there was none, and the old bytes
  // where there was one.
  for (bool withOldFile : {false, true}) {
    SCOPED_TRACE(withOldFile ? "over an older file" : "a new file");
    if (withOldFile)
      e2e::WriteBytes(path, "old");
    Event finished;
    ASSERT_TRUE(IsTrue(engine.vocantoSpeakToFile(speaker.channel, longText.c_str(), path.c_str(),
                                                 finished.Get())));
    EXPECT_FALSE(IsTrue(engine.vocantoSpeakToFile(speaker.channel, "kort", path.c_str(), nullptr)))
        << "one file at a time";
    EXPECT_TRUE(IsTrue(engine.vocantoAbortSpeakToFile()));
    // With a timeout of 0 nothing is waited for, so the event must already be set here.
    EXPECT_TRUE(finished.WaitSet(0)) << "set by the time the abort returns";
    EXPECT_FALSE(e2e::FileExists(path + ".part"));
    EXPECT_EQ(e2e::FileExists(path), withOldFile);
    if (withOldFile) {
      EXPECT_EQ(e2e::ReadBytes(path), "old") << "the older file untouched";
    }
  }
  // Closing the engine aborts a write the same way.
  ASSERT_TRUE(IsTrue(engine.vocantoSpeakToFile(speaker.channel, longText.c_str(),
                                               (folder / "b.wav").c_str(), nullptr)));
  // The speaker is deleted after this and TearDown closes once more, so the library has to accept
  // those calls on a closed engine.
  engine.vocantoClose();
  EXPECT_FALSE(e2e::FileExists(folder / "b.wav"));
  EXPECT_FALSE(e2e::FileExists(folder / "b.wav.part"));
}

TEST_F(SpeakTest, SpeakToFileFailuresAreCleanResults) {
  VoiceChannel speaker(engine, "Femke");
  const std::string path = folder / "a.wav";
  // These calls are refused at once, each for one bad argument: no channel, a voice's handle in
  // place of a channel's, null text, null path, empty path, and a handle that is no event.
  EXPECT_FALSE(IsTrue(engine.vocantoSpeakToFile(0, "tekst", path.c_str(), nullptr)));
  EXPECT_FALSE(IsTrue(engine.vocantoSpeakToFile(speaker.voice, "tekst", path.c_str(), nullptr)));
  EXPECT_FALSE(IsTrue(engine.vocantoSpeakToFile(speaker.channel, nullptr, path.c_str(), nullptr)));
  EXPECT_FALSE(IsTrue(engine.vocantoSpeakToFile(speaker.channel, "tekst", nullptr, nullptr)));
  EXPECT_FALSE(IsTrue(engine.vocantoSpeakToFile(speaker.channel, "tekst", "", nullptr)));
  EXPECT_FALSE(IsTrue(engine.vocantoSpeakToFile(speaker.channel, "tekst", path.c_str(),
                                                reinterpret_cast<HANDLE>(0x12345678))))
      << "not an event handle";
  EXPECT_FALSE(e2e::FileExists(path));

  // A folder that does not exist: the write starts, fails, and says it has ended.
  Event finished;
  const std::string nowhere = folder / "nergens\\a.wav";
  // True means only that the write was started. Its failure shows in the missing file, not in this
  // result or in the event.
  ASSERT_TRUE(
      IsTrue(engine.vocantoSpeakToFile(speaker.channel, "tekst", nowhere.c_str(), finished.Get())));
  ASSERT_TRUE(finished.WaitSet(10000));
  EXPECT_FALSE(e2e::FileExists(nowhere));

  // An empty text, unlike the null one above, is accepted and gives a file with a header only.
  Event empty;
  ASSERT_TRUE(IsTrue(engine.vocantoSpeakToFile(speaker.channel, "", path.c_str(), empty.Get())));
  ASSERT_TRUE(empty.WaitSet(10000));
  const std::string bytes = ReadFileBytes(path);
  vocanto::WavFormat format;
  EXPECT_TRUE(vocanto::ReadWavHeader(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(),
                                     format));
  EXPECT_EQ(format.sampleCount, 0u) << "an empty text: a valid file of no samples";
}

TEST_F(SpeakTest, SpeakingAloudNeedsASoundDevice) {
  VoiceChannel speaker(engine, "Joost");
  // Refused with or without a sound device, so these checks come before the test splits on what
  // the machine has.
  EXPECT_FALSE(IsTrue(engine.vocantoSpeak(speaker.channel, nullptr)));
  EXPECT_FALSE(IsTrue(engine.vocantoSpeak(0, "tekst")));
  // Decides how much of the test runs. A failure is demanded when Windows lists no device and a
  // success when the environment variable is set; in between, either result passes.
  const bool spoke = IsTrue(engine.vocantoSpeak(speaker.channel, kText));
  if (waveOutGetNumDevs() == 0) {
    EXPECT_FALSE(spoke) << "no sound device: a failure result";
  }
  // Kept in the test report, because a run without a device passes as well but checks much less.
  RecordProperty("sound_device", spoke ? "used" : "none");
  // Set where the test is run with a sound device (CMakeLists.txt: ALSA's null device).
  if (GetEnvironmentVariableA("VOCANTO_TEST_SOUND_DEVICE", nullptr, 0) > 0) {
    EXPECT_TRUE(spoke) << "a sound device was there";
  }
  if (spoke) {
    // The call answers with the new state: 1 for paused, 0 for playing again, and -1 when there is
    // no speech.
    EXPECT_EQ(engine.vocantoPauseResumeSpeaking(), 1);
    EXPECT_EQ(engine.vocantoPauseResumeSpeaking(), 0);
    EXPECT_TRUE(IsTrue(engine.vocantoStopSpeaking()));
    // A short speech ends by itself, the device given back.
    ASSERT_TRUE(IsTrue(engine.vocantoSpeak(speaker.channel, "Ja.")));
    int state = 0;
    // At most 1000 turns of 10 ms. The only way used here to ask for the state also toggles it, so
    // an answer of 1 means this very question paused the speech, and a second call must resume it
    // or it would never end.
    for (int i = 0; i < 1000 && state != -1; ++i) {
      Sleep(10);
      state = engine.vocantoPauseResumeSpeaking();
      if (state == 1)
        state = engine.vocantoPauseResumeSpeaking(); // resumed at once
    }
    EXPECT_EQ(state, -1) << "still playing after 10 s";

    // Closing the engine stops a speech and gives the device back.
    ASSERT_TRUE(IsTrue(engine.vocantoSpeak(speaker.channel, kText)));
    engine.vocantoClose();
    EXPECT_EQ(engine.vocantoPauseResumeSpeaking(), -1);
    ASSERT_TRUE(IsTrue(engine.vocantoInitializeFrom(folder.Path().c_str())));
    // The first speaker was made before the close, so the reopened engine gets a channel of its
    // own.
    VoiceChannel again(engine, "Joost");
    EXPECT_TRUE(IsTrue(engine.vocantoSpeak(again.channel, "Ja.")));
    EXPECT_TRUE(IsTrue(engine.vocantoStopSpeaking()));
  }
  EXPECT_FALSE(IsTrue(engine.vocantoStopSpeaking())) << "nothing playing";
  EXPECT_EQ(engine.vocantoPauseResumeSpeaking(), -1);
  // Whatever the device, the channel's own blocks are untouched.
  engine.vocantoSetInputText(speaker.channel, "");
  // An empty text gives no blocks at all, so anything read here would be left over from the spoken
  // texts.
  EXPECT_EQ(ReadSpeech(engine, speaker.channel).blocks, 0u);
}

TEST_F(SpeakTest, ChannelSettingsChangeTheSoundFromTheNextText) {
  VoiceChannel femke(engine, "Femke");
  VoiceChannel daan(engine, "Daan");
  // The reference at the default settings; the later comparisons go back to it to show that a
  // setting was fully undone.
  const Speech plain = Say(femke, kText);

  ASSERT_TRUE(IsTrue(engine.vocantoSetTempo(femke.channel, 200)));
  ASSERT_TRUE(IsTrue(engine.vocantoSetVolume(femke.channel, 20)));
  ASSERT_TRUE(IsTrue(engine.vocantoSetBalance(femke.channel, 100)));
  // The text takes the tempo of 200 with it here, so the 50 set next has to wait for a following
  // text.
  engine.vocantoSetInputText(femke.channel, kText);
  ASSERT_TRUE(IsTrue(engine.vocantoSetTempo(femke.channel, 50))) << "too late for this text";
  const Speech changed = ReadSpeech(engine, femke.channel);
  // Twice the tempo should give about half the samples, and three quarters leaves a margin: 40000
  // samples must become fewer than 30000. Had the late 50 been used, the speech would be longer
  // instead.
  EXPECT_LT(changed.audio.size(), plain.audio.size() * 3 / 4) << "twice the tempo";
  // A fifth of a peak of 15000 is 3000, well under the limit of 5000.
  EXPECT_LT(Peak(changed.audio), Peak(plain.audio) / 3) << "a fifth of the volume";
  EXPECT_EQ(changed.words.size(), plain.words.size());

  ASSERT_TRUE(IsTrue(engine.vocantoSetTempo(femke.channel, 100)));
  ASSERT_TRUE(IsTrue(engine.vocantoSetVolume(femke.channel, 100)));
  // The balance is still at 100 here; only the tempo and the volume were put back.
  EXPECT_TRUE(Say(femke, kText) == plain) << "the balance does not touch mono blocks";

  ASSERT_TRUE(IsTrue(engine.vocantoSetTuningWeights(femke.channel, 4000, 4000, 4000)));
  EXPECT_FALSE(Say(femke, kText).audio == plain.audio) << "other tuning, other sound";
  // Weights of 1000 are the neutral ones, as the speech then equals the reference again.
  ASSERT_TRUE(IsTrue(engine.vocantoSetTuningWeights(femke.channel, 1000, 1000, 1000)));
  EXPECT_TRUE(Say(femke, kText) == plain);
  for (int32_t bad : {-1, 4001})
    EXPECT_FALSE(IsTrue(engine.vocantoSetTuningWeights(femke.channel, bad, 1000, 1000)));
  for (int32_t bad : {49, 201})
    EXPECT_FALSE(IsTrue(engine.vocantoSetTempo(femke.channel, bad)));
  EXPECT_FALSE(IsTrue(engine.vocantoSetVolume(femke.channel, 101)));
  EXPECT_FALSE(IsTrue(engine.vocantoSetBalance(femke.channel, -101)));

  ASSERT_TRUE(IsTrue(engine.vocantoSetVoice(femke.channel, daan.voice)));
  // Both channels are at tempo and volume 100 by now, so only the voice could still make a
  // difference.
  EXPECT_TRUE(Say(femke, kText) == Say(daan, kText)) << "the channel speaks with Daan now";
}

TEST_F(SpeakTest, EngineWideSettingsApplyToChannelsAndTextsLater) {
  const std::string text = "KLM 42";
  Speech plain, fast, lettered;
  {
    // Each channel lives in a block of its own, since a preference is only picked up by channels
    // made after it was set.
    VoiceChannel speaker(engine, "Femke");
    plain = Say(speaker, text);
  }
  ASSERT_TRUE(IsTrue(engine.vocantoSetPreferredTempo(200)));
  {
    VoiceChannel speaker(engine, "Femke");
    fast = Say(speaker, text);
  }
  EXPECT_LT(fast.audio.size(), plain.audio.size() * 3 / 4) << "channels start at the preference";
  // Each setting is put back before the next one is tried, so that a difference can be traced to a
  // single cause.
  ASSERT_TRUE(IsTrue(engine.vocantoSetPreferredTempo(100)));

  // Channel 0 stands for the weights that new channels start with, not for a channel of its own.
  ASSERT_TRUE(IsTrue(engine.vocantoSetTuningWeights(0, 0, 3000, 2000)));
  {
    VoiceChannel tuned(engine, "Femke"), retuned(engine, "Femke");
    // A channel's own weights replace the ones it started with, so this one sounds plain while its
    // neighbour does not.
    ASSERT_TRUE(IsTrue(engine.vocantoSetTuningWeights(retuned.channel, 1000, 1000, 1000)));
    EXPECT_FALSE(Say(tuned, text) == plain) << "new channels start with channel 0's weights";
    EXPECT_TRUE(Say(retuned, text) == plain);
  }
  ASSERT_TRUE(IsTrue(engine.vocantoSetTuningWeights(0, 1000, 1000, 1000)));

  VoiceChannel speaker(engine, "Femke");
  const std::string words = "kaas en brood";
  const Speech wordsPlain = Say(speaker, words);
  // Set before the mode changes but read after it, to show that the reading mode is fixed when the
  // text is set.
  engine.vocantoSetInputText(speaker.channel, words.c_str());
  ASSERT_TRUE(IsTrue(engine.vocantoSetReadingMode(2)));
  EXPECT_TRUE(ReadSpeech(engine, speaker.channel) == wordsPlain)
      << "the text set before: as it was";
  // The same channel picks up the new mode with its next text; unlike the preferred tempo, this
  // needs no new channel.
  lettered = Say(speaker, words);
  EXPECT_GT(lettered.audio.size(), wordsPlain.audio.size() * 3 / 2) << "letter by letter";
  ASSERT_TRUE(IsTrue(engine.vocantoSetReadingMode(0)));

  ASSERT_TRUE(IsTrue(engine.vocantoSetSpellOutMode(1)));
  // The speaker was made after the tempo and weights were restored, so the spell-out mode is the
  // only difference from the first speech.
  EXPECT_FALSE(Say(speaker, text) == plain) << "42 digit by digit";
  ASSERT_TRUE(IsTrue(engine.vocantoSetSpellOutMode(0)));
  ASSERT_TRUE(IsTrue(engine.vocantoSetPunctuationMode(2)));
  EXPECT_FALSE(Say(speaker, "Ja, nee.") == Say(speaker, "Ja nee")) << "the marks named";
  ASSERT_TRUE(IsTrue(engine.vocantoSetPunctuationMode(0)));

  // The word is added after the channel was made and still counts for its next text.
  ASSERT_TRUE(IsTrue(engine.vocantoAddWord("brood", "'blYm")));
  EXPECT_FALSE(Say(speaker, words) == wordsPlain) << "the user's word is spoken";
}

} // namespace
} // namespace dlltest

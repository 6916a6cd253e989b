// The module as the server sees it: lines in, replies and events out, with the speaker
// playing into a sink that takes its time as a sound card would.
#include "vocanto/speechd/Module.h"

#include "vocanto/core/Speech.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace vocanto;
using namespace vocanto::speechd;
using Clock = std::chrono::steady_clock;

namespace {

// Plays in real time (or `speedUp` times faster), holding `queuedMs` of it in a queue as a
// sound card's buffer would; counts what it was given.
class PacedSink final : public AudioSink {
public:
  PacedSink(double speedUp, std::shared_ptr<std::atomic<size_t>> written, uint32_t queuedMs)
      : speedUp_(speedUp), written_(std::move(written)), queuedMs_(queuedMs) {}
  bool Write(const int16_t *, size_t count) override {
    drained_ = false;
    *written_ += count;
    std::this_thread::sleep_for(std::chrono::microseconds(
        static_cast<long>(1e6 * static_cast<double>(count) / SampleRate / speedUp_)));
    return true;
  }
  uint32_t QueuedMs() override { return drained_ ? 0 : queuedMs_; }
  void Discard() override {}
  void Drain() override { drained_ = true; }

private:
  double speedUp_;
  std::shared_ptr<std::atomic<size_t>> written_;
  uint32_t queuedMs_;
  bool drained_ = false;
};

class ModuleTest : public ::testing::Test {
protected:
  void Start(double speedUp, uint32_t queuedMs = 0) {
    module_.reset();
    speaker_.reset();
    *written_ = 0;
    link_ = std::make_unique<Link>([this](std::string_view text) {
      output_ += text;
      if (text.rfind("700-", 0) == 0)
        playedAtMarks_.push_back(*written_);
    });
    speaker_ =
        std::make_unique<Speaker>(*link_, [this, speedUp, queuedMs](const std::string &device) {
          devices_.push_back(device);
          return std::make_unique<PacedSink>(speedUp, written_, queuedMs);
        });
    module_ = std::make_unique<Module>(*link_, *speaker_);
  }
  void TearDown() override {
    module_.reset();
    speaker_.reset();
  }
  void Send(const std::vector<std::string> &lines) {
    for (const std::string &line : lines)
      module_->Feed(line);
  }
  std::string Output() {
    const std::lock_guard<std::mutex> lock(link_->Mutex());
    return output_;
  }
  std::string TakeOutput() {
    const std::lock_guard<std::mutex> lock(link_->Mutex());
    return std::exchange(output_, {});
  }
  // Waits for the output to hold `text`; false after a few seconds.
  bool AwaitOutput(const std::string &text) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
      if (Output().find(text) != std::string::npos)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  std::shared_ptr<std::atomic<size_t>> written_ = std::make_shared<std::atomic<size_t>>(0);
  std::string output_;                // guarded by the link's lock
  std::vector<size_t> playedAtMarks_; // samples written when each mark was told
  std::vector<std::string> devices_;  // the worker's: each sink opened, on its device
  std::unique_ptr<Link> link_;
  std::unique_ptr<Speaker> speaker_;
  std::unique_ptr<Module> module_;
};

} // namespace

TEST_F(ModuleTest, BadRequestsGetTheProtocolsErrorAndTheModuleGoesOn) {
  Start(1000);
  const struct {
    std::vector<std::string> lines;
    std::string reply;
  } cases[] = {
      {{"HELLO"}, "300 ERR UNKNOWN COMMAND\n"},
      {{""}, "300 ERR UNKNOWN COMMAND\n"},
      {{"SET", "rate=500", "."},
       "203 OK RECEIVING SETTINGS\n303 ERROR INVALID PARAMETER OR VALUE\n"},
      {{"SET", "no equals sign", "."},
       "203 OK RECEIVING SETTINGS\n303 ERROR INVALID PARAMETER OR VALUE\n"},
      {{"AUDIO", "audio_output_method=server", "."},
       "207 OK RECEIVING AUDIO SETTINGS\n303 ERROR INVALID PARAMETER OR VALUE\n"},
      {{"SPEAK", "."}, "202 OK SEND DATA\n301 ERROR CANT SPEAK\n"},
      {{"SPEAK", "<speak> </speak>", "."}, "202 OK SEND DATA\n301 ERROR CANT SPEAK\n"},
      {{"CHAR", "."}, "202 OK SEND DATA\n301 ERROR CANT SPEAK\n"},
      {{"STOP"}, ""}, // nothing to stop: no reply, no event
      {{"PAUSE"}, ""},
  };
  for (const auto &c : cases) {
    Send(c.lines);
    EXPECT_EQ(TakeOutput(), c.reply) << c.lines.front();
  }
  // A SET refused as a whole changes nothing: the rate is still 0.
  Send({"SET", "rate=-100", "volume=loud", "."});
  TakeOutput();
  Send({"INIT", "AUDIO", "audio_output_method=pulse", ".", "SPEAK",
        "<speak>Nog steeds hier.</speak>", "."});
  EXPECT_TRUE(AwaitOutput("702 END\n"));
  EXPECT_EQ(TakeOutput(), "299-Vocanto: Dutch voices Femke, Sanne, Daan, Joost\n"
                          "299 OK LOADED SUCCESSFULLY\n"
                          "207 OK RECEIVING AUDIO SETTINGS\n203 OK AUDIO INITIALIZED\n"
                          "202 OK SEND DATA\n200 OK SPEAKING\n701 BEGIN\n702 END\n");
  Send({"QUIT"});
  EXPECT_EQ(TakeOutput(), "210 OK QUIT\n");
  EXPECT_TRUE(module_->Quitting());
}

TEST_F(ModuleTest, TheAudioGoesToTheDeviceTheServersSettingsName) {
  Start(1000);
  const std::vector<std::string> audio[] = {
      {"AUDIO", "audio_output_method=pulse", "."},
      {"AUDIO", "audio_output_method=pulse", "audio_pulse_device=koptelefoon", "."},
      {"AUDIO", "audio_pulse_device=default", "."}};
  for (const auto &settings : audio) {
    Send(settings);
    Send({"SPEAK", "Ja.", "."});
    ASSERT_TRUE(AwaitOutput("702 END\n"));
    TakeOutput();
  }
  // The first sink serves until another device is named.
  EXPECT_EQ(devices_, (std::vector<std::string>{"", "koptelefoon", ""}));
}

TEST_F(ModuleTest, VoicesAreListedDutchWithTheirType) {
  Start(1000);
  Send({"LIST VOICES"});
  EXPECT_EQ(TakeOutput(), "200-Femke\tnl\tfemale1\n200-Daan\tnl\tmale1\n200-Sanne\tnl\tfemale2\n"
                          "200-Joost\tnl\tmale2\n200 OK VOICE LIST SENT\n");
}

TEST_F(ModuleTest, MarksComeInOrderBetweenBeginAndEnd) {
  Start(50, 200); // the last marks wait for the sound system's queue to be played
  Send({"SPEAK",
        "<speak><mark name=\"a\"/>Eerst <mark name=\"b\"/>dit, dan "
        "<emphasis>dat</emphasis> <mark name=\"c\"/>en klaar.<mark name=\"d\"/></speak>",
        "."});
  ASSERT_TRUE(AwaitOutput("702 END\n"));
  EXPECT_EQ(TakeOutput(), "202 OK SEND DATA\n200 OK SPEAKING\n701 BEGIN\n"
                          "700-a\n700 INDEX MARK\n700-b\n700 INDEX MARK\n"
                          "700-c\n700 INDEX MARK\n700-d\n700 INDEX MARK\n702 END\n");
}

TEST_F(ModuleTest, AMarkIsToldWhenTheSoundSystemHasPlayedUpToIt) {
  const std::string speak = "<speak>Een lange zin die even duurt voor het einde komt, "
                            "<mark name=\"laat\"/>klaar.</speak>";
  size_t told[2];
  const uint32_t queues[2] = {0, 300};
  for (int i = 0; i < 2; ++i) {
    Start(100, queues[i]);
    Send({"SPEAK", speak, "."});
    ASSERT_TRUE(AwaitOutput("702 END\n"));
    const std::lock_guard<std::mutex> lock(link_->Mutex());
    ASSERT_EQ(playedAtMarks_.size(), 1u);
    told[i] = playedAtMarks_[0];
    playedAtMarks_.clear();
    output_.clear();
  }
  // At the normal rate the words before the mark take well over a second ...
  EXPECT_GT(told[0], size_t{SampleRate});
  // ... and the mark waits for what the sound system holds to be played.
  const size_t queue = SampleRate * 300 / 1000;
  EXPECT_GE(told[1], told[0] + queue - Speaker::PieceSamples);
  EXPECT_LE(told[1], told[0] + queue + Speaker::PieceSamples);
}

TEST_F(ModuleTest, AStopEndsSpeechAtOnceAndTheNextMessageIsTakenStraightAway) {
  Start(1);
  std::string text = "<speak>";
  for (int i = 0; i < 50; ++i)
    text += "Dit is een lange tekst die nog heel lang doorgaat. ";
  text += "</speak>";
  Send({"SPEAK", text, "."});
  ASSERT_TRUE(AwaitOutput("701 BEGIN\n"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const size_t before = *written_;
  Send({"STOP"});
  ASSERT_TRUE(AwaitOutput("703 STOP\n"));
  // Nothing more than the piece being played (and one begun as `before` was read) is played:
  // a stop is heard within a piece's length. (How soon, in ms, bench/speechd/ measures.)
  EXPECT_LE(*written_ - before, 2 * Speaker::PieceSamples);
  EXPECT_EQ(TakeOutput(), "202 OK SEND DATA\n200 OK SPEAKING\n701 BEGIN\n703 STOP\n");

  // Straight after a stop, without waiting for its event.
  Send({"SPEAK", "<speak>Een lange zin die even duurt.</speak>", "."});
  Send({"STOP"});
  Send({"SPEAK", "<speak>En nu dit.</speak>", "."});
  ASSERT_TRUE(AwaitOutput("702 END\n"));
  EXPECT_EQ(TakeOutput(), "202 OK SEND DATA\n200 OK SPEAKING\n701 BEGIN\n703 STOP\n"
                          "202 OK SEND DATA\n200 OK SPEAKING\n701 BEGIN\n702 END\n");
}

TEST_F(ModuleTest, APauseStopsAtTheNextMarkAndASpeakWhileSpeakingIsRefused) {
  Start(1);
  Send({"SPEAK",
        "<speak>Eerst een heel stuk tekst voordat de eerste <mark name=\"een\"/>plek "
        "komt, en dan nog meer <mark name=\"twee\"/>tekst.</speak>",
        "."});
  ASSERT_TRUE(AwaitOutput("701 BEGIN\n"));
  Send({"SPEAK", "<speak>Ertussendoor.</speak>", "."});
  Send({"PAUSE"});
  ASSERT_TRUE(AwaitOutput("704 PAUSE\n"));
  EXPECT_EQ(TakeOutput(), "202 OK SEND DATA\n200 OK SPEAKING\n701 BEGIN\n"
                          "202 OK SEND DATA\n301 ERROR CANT SPEAK\n"
                          "700-een\n700 INDEX MARK\n704 PAUSE\n");
}

TEST_F(ModuleTest, CharactersKeysAndIconsAreSpoken) {
  Start(1000);
  const std::vector<std::string> requests[] = {{"CHAR", "a", "."},
                                               {"CHAR", "{", "."},
                                               {"CHAR", " ", "."},
                                               {"CHAR", "\xC3\xA9", "."},
                                               {"KEY", "shift_a", "."},
                                               {"KEY", "control_alt_delete", "."},
                                               {"SOUND_ICON", "message", "."}};
  for (const auto &request : requests) {
    const size_t before = *written_;
    Send(request);
    ASSERT_TRUE(AwaitOutput("702 END\n")) << request[1];
    EXPECT_EQ(TakeOutput(), "202 OK SEND DATA\n200 OK SPEAKING\n701 BEGIN\n702 END\n");
    EXPECT_GT(*written_ - before, SampleRate / 20u) << request[1]; // something was heard
  }
}

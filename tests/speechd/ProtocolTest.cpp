/*
 * Feeds a RequestReader the server's lines one at a time and checks what comes out: the finished
 * request, if the line completes one, and the acknowledgement due at once. The table test goes
 * through FeedAll, which gives every row a new reader, so no state passes between rows. Another
 * test keeps one reader across two requests to look at its state in between. The last checks the
 * text that Reply builds for answers.
 */
#include "vocanto/speechd/Protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vocanto::speechd;

namespace {

struct Fed {
  std::vector<std::string> acks;
  std::vector<Request> requests;
};

Fed FeedAll(const std::vector<std::string> &lines) {
  RequestReader reader;
  Fed fed;
  for (const std::string &line : lines) {
    std::string ack;
    // A line that completes no request gives an empty result, so CHAR, a and the dot add one
    // request between them, at the dot.
    if (auto request = reader.Feed(line, ack))
      fed.requests.push_back(std::move(*request));
    // Empty acknowledgements are not kept, so comparing the whole list later also catches one
    // given for a data line or the closing dot.
    if (!ack.empty())
      fed.acks.push_back(ack);
  }
  return fed;
}

} // namespace

TEST(Protocol, EachCommandIsReadWithWhatFollowsIt) {
  const struct {
    std::vector<std::string> lines;
    Command command;
    std::string ack; // the reply due at once to the opening line
    std::string data;
    std::vector<std::pair<std::string, std::string>> values;
    // Rows that leave this out expect false. In the row that sets it, one line has no equals sign
    // and the other no name before it; the request still comes out, flagged and without values.
    bool malformed = false;
  } cases[] = {
      {{"INIT"}, Command::Init, "", "", {}},
      {{"LIST VOICES"}, Command::ListVoices, "", "", {}},
      {{"STOP"}, Command::Stop, "", "", {}},
      {{"PAUSE"}, Command::Pause, "", "", {}},
      {{"QUIT"}, Command::Quit, "", "", {}},
      {{"QUIT\r"}, Command::Quit, "", "", {}},
      {{"SET", "rate=20", "voice=male1", "."},
       Command::Set,
       "203 OK RECEIVING SETTINGS\n",
       "",
       {{"rate", "20"}, {"voice", "male1"}}},
      {{"SET", "language=NULL", "."},
       Command::Set,
       "203 OK RECEIVING SETTINGS\n",
       "",
       {{"language", "NULL"}}},
      {{"SET", "rate 20", "=5", "."}, Command::Set, "203 OK RECEIVING SETTINGS\n", "", {}, true},
      {{"AUDIO", "audio_output_method=pulse", "audio_pulse_device=default", "."},
       Command::Audio,
       "207 OK RECEIVING AUDIO SETTINGS\n",
       "",
       {{"audio_output_method", "pulse"}, {"audio_pulse_device", "default"}}},
      {{"LOGLEVEL", "log_level=5", "."},
       Command::LogLevel,
       "203 OK RECEIVING SETTINGS\n",
       "",
       {{"log_level", "5"}}},
      // A text of several lines; a lone dot in it comes doubled, other dots as they are.
      {{"SPEAK", "<speak>Een", "..", ".. twee", "</speak>", "."},
       Command::Speak,
       "202 OK SEND DATA\n",
       "<speak>Een\n.\n.. twee\n</speak>",
       {}},
      {{"SPEAK", "", "."}, Command::Speak, "202 OK SEND DATA\n", "", {}},
      {{"CHAR", "a", "."}, Command::Char, "202 OK SEND DATA\n", "a", {}},
      {{"KEY", "shift_a", "."}, Command::Key, "202 OK SEND DATA\n", "shift_a", {}},
      {{"SOUND_ICON", "message", "."}, Command::SoundIcon, "202 OK SEND DATA\n", "message", {}},
      {{"FLY"}, Command::Unknown, "", "", {}},
      {{"speak"}, Command::Unknown, "", "", {}},
      {{""}, Command::Unknown, "", "", {}},
  };
  for (const auto &c : cases) {
    const Fed fed = FeedAll(c.lines);
    SCOPED_TRACE(c.lines.front());
    // Stops the test on a wrong count, since front() on an empty vector is undefined.
    ASSERT_EQ(fed.requests.size(), 1u);
    const Request &r = fed.requests.front();
    EXPECT_EQ(r.command, c.command);
    EXPECT_EQ(fed.acks,
              c.ack.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ack});
    EXPECT_EQ(r.data, c.data);
    EXPECT_EQ(r.values, c.values);
    EXPECT_EQ(r.malformed, c.malformed);
  }
}

TEST(Protocol, RequestsFollowOneAnotherAndAnUnfinishedOneWaits) {
  RequestReader reader;
  std::string ack;
  EXPECT_FALSE(reader.Feed("SPEAK", ack));
  EXPECT_TRUE(reader.InRequest());
  // Inside a text, command words are text.
  EXPECT_FALSE(reader.Feed("STOP", ack));
  // The same string took the acknowledgement of SPEAK, so it is empty here only if Feed clears it
  // for a line that has none.
  EXPECT_TRUE(ack.empty());
  const auto speak = reader.Feed(".", ack);
  ASSERT_TRUE(speak);
  EXPECT_EQ(speak->data, "STOP");
  EXPECT_FALSE(reader.InRequest());
  const auto stop = reader.Feed("STOP", ack);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->command, Command::Stop);
}

// Extra lines get the code and a hyphen, the closing line the code and a space; without extras
// just the closing line is left.
TEST(Protocol, RepliesHaveContinuationLinesThenTheFinalOne) {
  EXPECT_EQ(Reply(702, "END"), "702 END\n");
  EXPECT_EQ(Reply(700, "INDEX MARK", {"m1"}), "700-m1\n700 INDEX MARK\n");
  EXPECT_EQ(Reply(200, "OK VOICE LIST SENT", {"Femke\tnl\tfemale1", "Daan\tnl\tmale1"}),
            "200-Femke\tnl\tfemale1\n200-Daan\tnl\tmale1\n200 OK VOICE LIST SENT\n");
}

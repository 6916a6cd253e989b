// The ten calls the program makes: voices, channels, texts and their blocks with the stretches
// of the words, four channels on four threads, and every kind of bad input.
#include "LoadedVocanto.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace dlltest {
namespace {

using vocanto::IsTrue;

// Adds nothing to its base. The tests use the engine and the folder it supplies; two of them close
// the engine and initialise it again from that same folder.
class ChannelTest : public ReadyEngine {};

// Every stretch lies in the text, starts on a visible character, and they come in order.
void ExpectStretchesInText(const Speech &speech, const std::string &text) {
  uint32_t previous = 0;
  for (const Speech::Word &word : speech.words) {
    // This has to stop the helper before the next line indexes the text. It leaves only this
    // function, not the test that called it.
    ASSERT_LE(word.position + word.length, text.size()) << word.position << "+" << word.length;
    // Compared as unsigned, so that letters from 0x80 up count as visible instead of as negative
    // values. A position equal to the text's size reads the string's closing zero and fails here.
    EXPECT_GT(static_cast<unsigned char>(text[word.position]), ' ') << word.position;
    // Equal positions pass, because neighbouring blocks may report the same word.
    EXPECT_GE(word.position, previous);
    previous = word.position;
  }
}

// Collapses runs of equal neighbours, so a word reported by several blocks in a row counts once:
// {0,5} {0,5} {6,6} becomes {0,5} {6,6}. Only the last kept word is compared, so a stretch that
// came back later would be kept and show up as a difference.
std::vector<Speech::Word> Distinct(const std::vector<Speech::Word> &words) {
  std::vector<Speech::Word> distinct;
  for (const Speech::Word &word : words)
    if (distinct.empty() || !(distinct.back() == word))
      distinct.push_back(word);
  return distinct;
}

TEST_F(ChannelTest, VoicesAreNumberedFromOneAndNamesFitTheCapacity) {
  ASSERT_EQ(engine.vocantoGetVoiceCount(), 4u);
  const char *names[] = {"Femke", "Daan", "Sanne", "Joost"};
  for (uint32_t voice = 1; voice <= 4; ++voice) {
    char buffer[101];
    // The fill makes every byte that is written stand out. The buffer is one byte longer than the
    // capacity passed, and that last byte must keep its 0x55.
    std::memset(buffer, 0x55, sizeof buffer);
    const int32_t length = engine.vocantoGetVoiceName(voice, buffer, 100);
    EXPECT_EQ(std::string(buffer, length), names[voice - 1]);
    EXPECT_EQ(buffer[length], '\0');
    EXPECT_EQ(buffer[100], 0x55) << "the byte past the capacity is never written";
  }
  // The result counts the characters written without the zero, and the zero is added only if there
  // is room: capacity 2 gives "Fe", capacity 5 gives "Femke" with no zero, capacity 6 gives the
  // name and its zero, yet still returns 5. Voice numbers outside 1 to 4 and a capacity of 0
  // return 0.
  struct Case {
    uint32_t voice, capacity;
    int32_t result;
    std::string written; // the bytes written, then none
  } cases[] = {
      {0, 100, 0, ""}, {5, 100, 0, ""},    {0xFFFFFFFFu, 100, 0, ""},           {1, 0, 0, ""},
      {1, 2, 2, "Fe"}, {1, 5, 5, "Femke"}, {1, 6, 5, std::string("Femke\0", 6)}};
  for (const Case &c : cases) {
    // A row naming a real voice must keep its capacity below these 8 bytes, so that the byte after
    // the written ones can still be inspected.
    char buffer[8];
    std::memset(buffer, 0x55, sizeof buffer);
    EXPECT_EQ(engine.vocantoGetVoiceName(c.voice, buffer, c.capacity), c.result)
        << "voice " << c.voice << " capacity " << c.capacity;
    EXPECT_EQ(std::string(buffer, c.written.size()), c.written);
    // For the rows that write nothing this is the first byte, so it shows that not even a zero was
    // stored.
    EXPECT_EQ(buffer[c.written.size()], 0x55) << "nothing written past the name and its zero";
  }
  EXPECT_EQ(engine.vocantoGetVoiceName(1, nullptr, 100), 0);
}

TEST_F(ChannelTest, BlocksCarryTheStretchesOfTheWordsAsHandedOver) {
  // Positions and lengths count bytes of the text as passed, with line breaks and blanks included.
  // In the second row "Een" ends at 3, CR LF takes 3 and 4, "twee" starts at 5 and ends at 9, and
  // two more breaks put "drie" at 13. The comma in the third row is not part of its word.
  struct Case {
    const char *text;
    std::vector<Speech::Word> words;
  } cases[] = {
      {"Hallo wereld", {{0, 5}, {6, 6}}},
      {"Een\r\ntwee\r\n\r\ndrie", {{0, 3}, {5, 4}, {13, 4}}},
      {"  Goedemorgen,\r\nallemaal", {{2, 11}, {16, 8}}},
      {"\tkaas\t\tbrood", {{1, 4}, {7, 5}}},
  };
  VoiceChannel speaker(engine, "Daan");
  ASSERT_NE(speaker.channel, 0u);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    engine.vocantoSetInputText(speaker.channel, c.text);
    const Speech speech = ReadSpeech(engine, speaker.channel);
    EXPECT_GT(speech.audio.size(), 2000u) << "some speech";
    EXPECT_EQ(Distinct(speech.words), c.words);
    ExpectStretchesInText(speech, c.text);
  }
}

TEST_F(ChannelTest, NoTextGivesNoBlockAndEveryPointerMayBeNull) {
  VoiceChannel speaker(engine, "Femke");
  // Everything starts out non-zero, so the checks after the first call prove that a failing call
  // clears its outputs rather than leaving them alone.
  uint32_t number = 7, size = 7, position = 7, length = 7;
  const int16_t *block = reinterpret_cast<const int16_t *>(1);
  EXPECT_FALSE(
      IsTrue(engine.vocantoGetPhone(speaker.channel, &number, &size, &block, &position, &length)))
      << "no text set yet";
  EXPECT_EQ(number + size + position + length, 0u);
  EXPECT_EQ(block, nullptr);
  // A null text and an empty one both count as no text: the first request for a block already
  // fails.
  for (const char *text : {static_cast<const char *>(nullptr), ""}) {
    engine.vocantoSetInputText(speaker.channel, text);
    EXPECT_FALSE(IsTrue(
        engine.vocantoGetPhone(speaker.channel, &number, &size, &block, &position, &length)));
  }

  const std::string text = "Een twee drie vier.";
  engine.vocantoSetInputText(speaker.channel, text.c_str());
  const Speech speech = ReadSpeech(engine, speaker.channel);
  // The first reading used the text up, so it is set again before the blocks are counted.
  engine.vocantoSetInputText(speaker.channel, text.c_str());
  size_t blocks = 0;
  while (
      IsTrue(engine.vocantoGetPhone(speaker.channel, nullptr, nullptr, nullptr, nullptr, nullptr)))
    ++blocks;
  EXPECT_EQ(blocks, speech.blocks) << "the same blocks with nothing filled in";

  engine.vocantoSetInputText(speaker.channel, text.c_str());
  // Numbering begins at 0 again although the same channel has just been read to the end twice.
  for (uint32_t expected = 0; expected < 5; ++expected) {
    ASSERT_TRUE(
        IsTrue(engine.vocantoGetPhone(speaker.channel, &number, &size, &block, nullptr, nullptr)));
    EXPECT_EQ(number, expected) << "blocks are numbered from the text's start";
    EXPECT_GT(size, 0u);
  }
  // Only five blocks have been taken at this point, so the match with the first reading shows that
  // nothing of the half-read text is left over.
  engine.vocantoSetInputText(speaker.channel, text.c_str());
  EXPECT_EQ(ReadSpeech(engine, speaker.channel), speech) << "a text set again starts over";
}

TEST_F(ChannelTest, LongTextsAreSpokenAsTheyAreRead) {
  std::string text;
  while (text.size() < (4u << 20))
    text += "Dit is een lange tekst, met komma's en zinnen. ";
  VoiceChannel speaker(engine, "Joost");
  engine.vocantoSetInputText(speaker.channel, text.c_str());
  // The limit of 300 blocks keeps the test from speaking all four megabytes; getting exactly 300
  // shows that the text had not run out before.
  const Speech start = ReadSpeech(engine, speaker.channel, 300);
  ASSERT_EQ(start.blocks, 300u);
  ASSERT_FALSE(start.words.empty());
  ExpectStretchesInText(start, text);
  // Bounds how far into the text the spoken words have come after those 300 blocks.
  EXPECT_LT(start.words.back().position, 2000u) << "the start of the text, not all of it";

  // One token of a megabyte: letters, digits, marks, capitals.
  for (char c : {'a', '1', '.', '@', 'K'}) {
    // There is no blank anywhere, so white space cannot split the token. A character that yields
    // no words passes as well, since the helper only checks the stretches it is given.
    const std::string token(1u << 20, c);
    engine.vocantoSetInputText(speaker.channel, token.c_str());
    ExpectStretchesInText(ReadSpeech(engine, speaker.channel, 50), token);
  }
  // Deleting the channel mid-text, with the text still alive, is fine; the text may go then.
}

// Four channels read on four threads, their calls serialised by a lock of the caller's (as the
// program does) or only by the library's own.
void ReadOnThreads(const LoadedVocanto &engine, const vocanto::Handle (&channels)[4],
                   bool callerLock, Speech (&speech)[4]) {
  // Shared by the four threads through the reference capture; k is captured by value because the
  // loop goes on changing it while the threads run.
  std::mutex engineLock;
  std::vector<std::thread> threads;
  for (int k = 0; k < 4; ++k)
    threads.emplace_back([&, k] {
      for (;;) {
        // Made anew for each block and released when the round ends, by the break as well. With
        // the caller's lock on, it therefore covers the copying of the block and not just the
        // call.
        std::unique_lock<std::mutex> hold(engineLock, std::defer_lock);
        if (callerLock)
          hold.lock();
        uint32_t size = 0, position = 0, length = 0;
        const int16_t *block = nullptr;
        if (!IsTrue(
                engine.vocantoGetPhone(channels[k], nullptr, &size, &block, &position, &length)))
          break;
        // Valid until this thread's next call on the channel, whatever the others do.
        speech[k].audio.insert(speech[k].audio.end(), block, block + size);
        // A length of 0 means the block belongs to no word, and no stretch is recorded for it.
        if (length)
          speech[k].words.push_back({position, length});
      }
    });
  // The threads use locals of this function, so they must end before it returns. Each writes only
  // its own element of speech, which the caller may read after this without a lock.
  for (std::thread &thread : threads)
    thread.join();
}

TEST_F(ChannelTest, FourChannelsOnFourThreadsSoundAsOneAfterAnother) {
  const char *voices[] = {"Femke", "Daan", "Sanne", "Joost"};
  const std::string texts[] = {"Het was een heldere ochtend aan de rivier.",
                               "De veerman duwde zijn boot van de kade.",
                               "Goedemorgen, riep hij over het water!",
                               "Om 7 uur stonden er fietsers.\r\nHet wordt een mooie dag."};
  Speech alone[4];
  for (int k = 0; k < 4; ++k) {
    // Lives for one pass only. The engine refuses a fifth voice or channel, so these must be gone
    // before four are made together below.
    VoiceChannel speaker(engine, voices[k]);
    engine.vocantoSetInputText(speaker.channel, texts[k].c_str());
    alone[k] = ReadSpeech(engine, speaker.channel);
    ASSERT_GT(alone[k].audio.size(), 10000u) << voices[k];
  }
  // If the voices sounded alike, the comparisons below could miss channels that were mixed up.
  EXPECT_NE(alone[0].audio, alone[1].audio) << "distinct voices";

  std::vector<std::unique_ptr<VoiceChannel>> speakers;
  vocanto::Handle channels[4];
  for (int k = 0; k < 4; ++k) {
    speakers.push_back(std::make_unique<VoiceChannel>(engine, voices[k]));
    channels[k] = speakers.back()->channel;
    ASSERT_NE(channels[k], 0u);
  }
  for (bool callerLock : {true, false}) {
    SCOPED_TRACE(callerLock ? "calls serialised by the caller" : "by the library alone");
    // Both passes use the same four channels; setting the texts again makes each start from its
    // beginning.
    for (int k = 0; k < 4; ++k)
      engine.vocantoSetInputText(channels[k], texts[k].c_str());
    // Must be fresh in each pass, as ReadOnThreads appends to what it is given.
    Speech together[4];
    ReadOnThreads(engine, channels, callerLock, together);
    for (int k = 0; k < 4; ++k)
      EXPECT_TRUE(together[k] == alone[k]) << voices[k];
  }
}

// Each channel has a lock of its own: three channels speak on while, on a fourth thread,
// channels are made, spoken and deleted one after another, and a fifth thread changes the
// lexicon for a word all of them say. A text keeps the lexicon it started with, so the three
// sound as they did alone, and every text of the fourth sounds as with or without the word.
TEST_F(ChannelTest, ChannelsSpeakOnWhileOthersComeAndGoAndTheLexiconChanges) {
  const char *voices[] = {"Femke", "Daan", "Sanne", "Joost"};
  const std::string texts[] = {"Het water van de rivier stroomde langzaam naar zee.",
                               "Aan de rivier stonden twee oude wilgen.",
                               "Wie woont er aan de rivier, vroeg het kind.", "De rivier."};
  const char *word = "rivier", *transcription = "'ri.v@r";
  // Makes a new channel for each reading, so the text starts with the lexicon as it is at that
  // moment.
  auto speakAlone = [&](int k) {
    VoiceChannel speaker(engine, voices[k]);
    engine.vocantoSetInputText(speaker.channel, texts[k].c_str());
    return ReadSpeech(engine, speaker.channel);
  };
  Speech alone[4];
  for (int k = 0; k < 4; ++k)
    alone[k] = speakAlone(k);
  // The entry is added, heard once by voice 3 and removed again with a null transcription, so the
  // three channels below start from the lexicon that gave the readings in alone.
  ASSERT_TRUE(IsTrue(engine.vocantoAddWord(word, transcription)));
  const Speech changed = speakAlone(3);
  ASSERT_TRUE(IsTrue(engine.vocantoAddWord(word, nullptr)));
  // Without an audible difference, the checks on the fourth thread's speeches could not tell the
  // two lexicons apart.
  ASSERT_NE(changed.audio, alone[3].audio) << "the word's entry changes how it sounds";

  std::vector<std::unique_ptr<VoiceChannel>> speakers;
  for (int k = 0; k < 3; ++k) {
    speakers.push_back(std::make_unique<VoiceChannel>(engine, voices[k]));
    ASSERT_NE(speakers.back()->channel, 0u);
    // The texts are set here, before the thread that changes the lexicon exists. That settles
    // which lexicon the three use; setting them inside the threads would leave it to chance.
    engine.vocantoSetInputText(speakers.back()->channel, texts[k].c_str());
  }
  // Counts the readers still busy. The two other threads go on until it reaches 0, so their work
  // overlaps the reading.
  std::atomic<int> speaking{3};
  Speech together[3];
  std::vector<std::thread> threads;
  for (int k = 0; k < 3; ++k)
    threads.emplace_back([&, k] {
      together[k] = ReadSpeech(engine, speakers[k]->channel);
      --speaking;
    });
  std::vector<Speech> comeAndGo;
  std::set<vocanto::Handle> handles;
  threads.emplace_back([&] {
    // The second condition guarantees three speeches even when the readers finish early. The three
    // readers hold three voices and three channels, which leaves room for just one more of each.
    while (speaking > 0 || comeAndGo.size() < 3) {
      VoiceChannel speaker(engine, voices[3]);
      if (!speaker.channel)
        break; // reported below as a missing speech
      handles.insert(speaker.voice);
      handles.insert(speaker.channel);
      engine.vocantoSetInputText(speaker.channel, texts[3].c_str());
      comeAndGo.push_back(ReadSpeech(engine, speaker.channel));
    }
  });
  // A plain int will do: one thread changes it, and it is read here only after that thread has
  // been joined.
  int changes = 0;
  threads.emplace_back([&] {
    // Alternates between adding and removing the word. A failing call leaves the loop before the
    // count goes up, so changes counts successful calls only.
    for (bool add = true; speaking > 0 || changes < 4; add = !add, ++changes)
      if (!IsTrue(engine.vocantoAddWord(word, add ? transcription : nullptr)))
        break;
  });
  for (std::thread &thread : threads)
    thread.join();

  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(together[k] == alone[k]) << voices[k];
  ASSERT_GE(comeAndGo.size(), 3u);
  // Each round stores one voice and one channel. Three rounds must give six different numbers; any
  // repeat, even between a voice and a channel, makes the set smaller.
  EXPECT_EQ(handles.size(), 2 * comeAndGo.size()) << "a handle given twice";
  for (const Speech &speech : comeAndGo)
    EXPECT_TRUE(speech == alone[3] || speech == changed) << "a text heard a lexicon half changed";
  EXPECT_GE(changes, 4) << "every change of the lexicon was written";
}

// Closing waits for the calls in progress; the calls after it fail as documented.
TEST_F(ChannelTest, ClosingWhileChannelsSpeakEndsThemCleanly) {
  std::string text;
  while (text.size() < 100000) // some 70,000 blocks
    text += "Een lange tekst die nog lang niet uit is. ";
  std::vector<std::unique_ptr<VoiceChannel>> speakers;
  for (const char *voice : {"Femke", "Daan", "Sanne", "Joost"}) {
    speakers.push_back(std::make_unique<VoiceChannel>(engine, voice));
    engine.vocantoSetInputText(speakers.back()->channel, text.c_str());
  }
  std::atomic<int> blocks[4] = {};
  std::vector<std::thread> threads;
  for (int k = 0; k < 4; ++k)
    threads.emplace_back([&, k] {
      // Only counted: a block is not valid after the close.
      while (IsTrue(engine.vocantoGetPhone(speakers[k]->channel, nullptr, nullptr, nullptr, nullptr,
                                           nullptr)))
        ++blocks[k];
    });
  // Waits until 40 blocks have been read in all, so that the close comes while reading is under
  // way and not before it has begun.
  while (blocks[0] + blocks[1] + blocks[2] + blocks[3] < 40)
    std::this_thread::yield();
  engine.vocantoClose();
  // No flag tells the threads to stop. They end because their calls fail once the engine is
  // closed; if those calls went on succeeding, the threads would read on to the end of their
  // texts.
  for (std::thread &thread : threads)
    thread.join();
  for (int k = 0; k < 4; ++k) {
    EXPECT_GT(blocks[k], 0) << k;
    EXPECT_LT(blocks[k], 20000) << "the text was cut off by the close, not spoken to its end";
  }
  EXPECT_EQ(engine.vocantoGetVoiceCount(), 0u);
  ASSERT_TRUE(IsTrue(engine.vocantoInitializeFrom(folder.Path().c_str())));
  VoiceChannel after(engine, "Daan");
  EXPECT_NE(after.channel, 0u) << "the engine starts again";
  // These objects still carry handles from before the close, while the engine is running again.
  // Zeroing them keeps the old numbers from being used once more.
  for (auto &speaker : speakers)
    speaker->channel = speaker->voice = 0; // gone with the close
}

TEST_F(ChannelTest, FourVoicesAndFourChannelsAtOnceHandlesNeverAgain) {
  std::set<vocanto::Handle> seen;
  vocanto::Handle voices[4], channels[4];
  for (int k = 0; k < 4; ++k) {
    voices[k] = engine.vocantoCreateVoice("Sanne"); // live voices may share a name
    ASSERT_NE(voices[k], 0u);
    channels[k] = engine.vocantoCreateChannel(voices[k], 0, 0);
    ASSERT_NE(channels[k], 0u);
    // Voices and channels go into one set, so a voice may not share its number with a channel
    // either. The second member is false when the number was already there.
    EXPECT_TRUE(seen.insert(voices[k]).second && seen.insert(channels[k]).second);
  }
  EXPECT_EQ(engine.vocantoCreateVoice("Daan"), 0u) << "a fifth voice";
  // voices[0] is a live voice, so the refusal comes from the limit of four channels and not from a
  // bad handle.
  EXPECT_EQ(engine.vocantoCreateChannel(voices[0], 0, 0), 0u) << "a fifth channel";

  // Each round frees the fourth place and fills it again, which would soon bring a number back if
  // handles were simply the index of a place.
  for (int round = 0; round < 20; ++round) {
    engine.vocantoDeleteChannel(channels[3]);
    engine.vocantoDeleteVoice(voices[3]);
    voices[3] = engine.vocantoCreateVoice("Daan");
    channels[3] = engine.vocantoCreateChannel(voices[3], 0, 0);
    ASSERT_NE(channels[3], 0u);
    EXPECT_TRUE(seen.insert(voices[3]).second && seen.insert(channels[3]).second)
        << "a handle given twice";
  }
  // Makes room again; with all four places taken, the voice created next would be refused.
  for (int k = 0; k < 4; ++k) {
    engine.vocantoDeleteChannel(channels[k]);
    engine.vocantoDeleteVoice(voices[k]);
  }

  // Handles made before a close stay dead after the engine is initialised again.
  const vocanto::Handle oldVoice = engine.vocantoCreateVoice("Daan");
  const vocanto::Handle oldChannel = engine.vocantoCreateChannel(oldVoice, 0, 0);
  engine.vocantoClose();
  ASSERT_TRUE(IsTrue(engine.vocantoInitializeFrom(folder.Path().c_str())));
  EXPECT_EQ(engine.vocantoCreateChannel(oldVoice, 0, 0), 0u);
  // This call returns nothing, so whether the dead channel took the text shows only in the request
  // for a block that follows.
  engine.vocantoSetInputText(oldChannel, "tekst");
  EXPECT_FALSE(
      IsTrue(engine.vocantoGetPhone(oldChannel, nullptr, nullptr, nullptr, nullptr, nullptr)));
  const vocanto::Handle newVoice = engine.vocantoCreateVoice("Daan");
  // The new voice must differ from the numbers given out before the close too, so numbering may
  // not start over with the engine.
  EXPECT_FALSE(seen.count(newVoice) || newVoice == oldVoice || newVoice == oldChannel);
  engine.vocantoDeleteVoice(newVoice);
}

TEST_F(ChannelTest, AChannelOutlivesItsDeletedVoice) {
  const std::string text = "Tot morgen.";
  // A second voice of the same name gives the expected sound and stays alive, so deleting the
  // other one must not disturb it.
  VoiceChannel reference(engine, "Femke");
  engine.vocantoSetInputText(reference.channel, text.c_str());
  const Speech expected = ReadSpeech(engine, reference.channel);

  const vocanto::Handle voice = engine.vocantoCreateVoice("Femke");
  const vocanto::Handle channel = engine.vocantoCreateChannel(voice, 0, 0);
  // Deleted before the channel has any text, so all that the channel speaks afterwards is spoken
  // without its voice's handle.
  engine.vocantoDeleteVoice(voice);
  EXPECT_EQ(engine.vocantoCreateChannel(voice, 0, 0), 0u) << "the voice's handle is dead";
  EXPECT_FALSE(IsTrue(engine.vocantoSetVoice(channel, voice)));
  engine.vocantoSetInputText(channel, text.c_str());
  EXPECT_TRUE(ReadSpeech(engine, channel) == expected) << "its channel speaks on";
  engine.vocantoDeleteChannel(channel);
}

TEST_F(ChannelTest, BadHandlesFailCleanly) {
  VoiceChannel speaker(engine, "Daan");
  const vocanto::Handle deadVoice = engine.vocantoCreateVoice("Daan");
  const vocanto::Handle deadChannel = engine.vocantoCreateChannel(deadVoice, 0, 0);
  engine.vocantoDeleteChannel(deadChannel);
  engine.vocantoDeleteVoice(deadVoice);

  // Names must match exactly: another case or a trailing blank is refused.
  for (const char *name : {static_cast<const char *>(nullptr), "daan", "Daan ", "Niemand"})
    EXPECT_EQ(engine.vocantoCreateVoice(name), 0u) << (name ? name : "null");
  // A live channel's handle is in the list as well: being in use is not enough, it must be of the
  // right kind.
  for (vocanto::Handle notVoice : {0u, deadVoice, speaker.channel, 0xFFFFFFFFu})
    EXPECT_EQ(engine.vocantoCreateChannel(notVoice, 0, 0), 0u) << notVoice;
  for (vocanto::Handle notChannel : {0u, deadChannel, speaker.voice, 0xFFFFFFFFu}) {
    SCOPED_TRACE(notChannel);
    engine.vocantoSetInputText(notChannel, "tekst");
    // Preset to 9 to show that the size is cleared for a bad handle too.
    uint32_t size = 9;
    EXPECT_FALSE(
        IsTrue(engine.vocantoGetPhone(notChannel, nullptr, &size, nullptr, nullptr, nullptr)));
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(IsTrue(engine.vocantoSetVoice(notChannel, speaker.voice)));
    EXPECT_FALSE(IsTrue(engine.vocantoSetTempo(notChannel, 100)));
    EXPECT_FALSE(IsTrue(engine.vocantoSetVolume(notChannel, 100)));
    EXPECT_FALSE(IsTrue(engine.vocantoSetBalance(notChannel, 0)));
    EXPECT_FALSE(IsTrue(engine.vocantoSpeak(notChannel, "tekst")));
    engine.vocantoDeleteChannel(notChannel);
    // One entry in the list is a live voice, wrong only as a channel. Passing it here would really
    // delete it and spoil the calls after it, so 0 is passed instead.
    engine.vocantoDeleteVoice(notChannel == speaker.voice ? 0 : notChannel);
  }
  EXPECT_FALSE(IsTrue(engine.vocantoSetTuningWeights(deadChannel, 1000, 1000, 1000)));
  EXPECT_FALSE(IsTrue(engine.vocantoSetVoice(speaker.channel, speaker.channel)))
      << "a channel given as a voice";
  engine.vocantoSetInputText(speaker.channel, "Nog altijd goed.");
  EXPECT_FALSE(ReadSpeech(engine, speaker.channel).words.empty()) << "the live channel works on";
}

TEST_F(ChannelTest, EveryByteIsSpokenOrSkippedWithoutHarm) {
  VoiceChannel speaker(engine, "Sanne");
  std::string all;
  // Starts at 1, because a zero byte would end the text.
  for (int b = 1; b <= 0xFF; ++b) {
    const std::string one(1, static_cast<char>(b));
    engine.vocantoSetInputText(speaker.channel, one.c_str());
    ExpectStretchesInText(ReadSpeech(engine, speaker.channel, 10000), one);
    all += one;
  }
  // Now all 255 bytes in one text, so that each also has neighbours; the letters among them must
  // give at least one word.
  engine.vocantoSetInputText(speaker.channel, all.c_str());
  const Speech speech = ReadSpeech(engine, speaker.channel);
  ExpectStretchesInText(speech, all);
  EXPECT_FALSE(speech.words.empty());
}

TEST_F(ChannelTest, TheTextIsNotReadPastItsZero) {
  // The text ends at the end of a page whose next page cannot be read.
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  const DWORD page = system.dwPageSize;
  auto *pages = static_cast<char *>(
      VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  ASSERT_NE(pages, nullptr);
  DWORD old = 0;
  // A read of even one byte in the second page now faults. VirtualProtect needs somewhere to store
  // the old protection, though it is not used afterwards.
  ASSERT_TRUE(VirtualProtect(pages + page, page, PAGE_NOACCESS, &old));
  for (const char *text : {"Tot ziens, 12 km.", "KLM!", "e", ""}) {
    // Puts the closing zero on the last readable byte: "KLM!" takes 5 bytes and starts 5 before
    // the boundary, and the empty text is a single zero right in front of it.
    char *start = pages + page - (std::strlen(text) + 1);
    std::memcpy(start, text, std::strlen(text) + 1);
    VoiceChannel speaker(engine, "Femke");
    engine.vocantoSetInputText(speaker.channel, start);
    ExpectStretchesInText(ReadSpeech(engine, speaker.channel), text);
  }
  // The channels ended with their loop passes, so none refers to the pages any more. MEM_RELEASE
  // requires a size of 0 and frees both pages together.
  VirtualFree(pages, 0, MEM_RELEASE);
}

} // namespace
} // namespace dlltest

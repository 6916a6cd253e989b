/*
 * Speaks short Dutch texts through a Channel and checks the blocks that come out. A text is set
 * first, then blocks are pulled until NextBlock returns false, while samples, word stretches and
 * block sizes are gathered. The reference audio comes from running analysis, pronunciation,
 * prosody and synthesis directly on the same text, without blocks. Other tests compare one channel
 * with another to show that restarts, interleaving and changes of voice leave no trace in the
 * samples.
 */
#include "vocanto/core/Channel.h"

#include "vocanto/core/Wav.h"

#include <gtest/gtest.h>

#include <string>

using namespace vocanto;

namespace {

const char Text[] = "Goedemorgen, hoe gaat het?\r\nHet is 12:30 en de zon schijnt.";

struct Spoken {
  std::vector<int16_t> audio;
  std::vector<Stretch> stretches; // the non-empty ones, in order
  std::vector<uint32_t> blockSizes;
};

// Needs a channel that has had SetText, and leaves it at the end of that text. One Block is reused
// for every call, so its samples are copied out before the next one.
Spoken Drain(Channel &channel) {
  Spoken spoken;
  Block block;
  while (channel.NextBlock(block)) {
    spoken.audio.insert(spoken.audio.end(), block.samples, block.samples + block.size);
    spoken.blockSizes.push_back(block.size);
    // A length of 0 marks a block that starts no word, such as a later block of a word already
    // reported.
    if (block.stretch.length > 0)
      spoken.stretches.push_back(block.stretch);
  }
  return spoken;
}

Spoken Speak(const std::string &text, uint32_t maxBlock = 4096,
             const VoiceSpec &voice = Voices().front(), SoundOptions sound = {}) {
  ChannelSettings settings;
  settings.maxBlockSamples = maxBlock;
  settings.sound = sound;
  Channel channel(voice, settings);
  channel.SetText(text.data(), text.size());
  return Drain(channel);
}

// The whole text's audio made in one go: every phone of every phrase timed first, then
// rendered with the phone after it.
std::vector<int16_t> WholeAudio(const std::string &text, const VoiceSpec &voice) {
  TextAnalysis analysis;
  const Pronouncer pronouncer;
  Prosody prosody(voice, {}, {});
  Synthesizer synthesizer(voice, {}, 1.0f);
  // Declared outside the loop because the phones of all phrases gather here before any is
  // rendered.
  std::vector<TimedPhone> phones;
  analysis.SetText(text.data(), text.size());
  Phrase phrase;
  while (analysis.NextPhrase(phrase)) {
    pronouncer.Pronounce(phrase);
    prosody.Apply(phrase, phones);
  }
  std::vector<int16_t> audio;
  // The last phone of a phrase is rendered with the first phone of the next phrase after it; only
  // the very last phone of the text gets a null pointer.
  for (size_t i = 0; i < phones.size(); ++i)
    synthesizer.Render(phones[i], i + 1 < phones.size() ? &phones[i + 1] : nullptr, audio);
  return audio;
}

} // namespace

TEST(Channel, BlocksJoinedAreTheWholeAudioWhateverTheirSize) {
  const std::vector<int16_t> whole = WholeAudio(Text, Voices().front());
  // Stops here if the reference is a second or shorter, so that two empty results cannot pass as
  // equal.
  ASSERT_GT(whole.size(), static_cast<size_t>(SampleRate)) << "a few seconds of speech";
  // 4096 is no multiple of 97, so the two sizes cut the same audio at different samples.
  for (uint32_t maxBlock : {4096u, 97u}) {
    const Spoken spoken = Speak(Text, maxBlock);
    EXPECT_TRUE(spoken.audio == whole) << "block size " << maxBlock;
    for (uint32_t size : spoken.blockSizes) {
      EXPECT_GT(size, 0u);
      EXPECT_LE(size, maxBlock);
    }
  }
}

TEST(Channel, EachWordReportsItsStretchWithItsFirstBlockOnly) {
  const std::string text = Text;
  // The time is one token said as three words (twaalf uur dertig): reported once, as written.
  // The stretches after the CR LF count it as two characters.
  const std::vector<std::string> expected = {"Goedemorgen", "hoe", "gaat", "het", "Het",    "is",
                                             "12:30",       "en",  "de",   "zon", "schijnt"};
  for (uint32_t maxBlock : {4096u, 97u}) {
    std::vector<std::string> words;
    // Positions index the text as given: the second "Het" is at 28, after the question mark at 25
    // and the CR LF at 26 and 27. Looping over a data member keeps the temporary Spoken alive
    // until the loop ends.
    for (const Stretch &s : Speak(text, maxBlock).stretches)
      words.push_back(text.substr(s.position, s.length));
    EXPECT_EQ(words, expected) << "block size " << maxBlock;
  }
}

TEST(Channel, EmptyTextGivesNoBlocksAndSetTextStartsOver) {
  ChannelSettings settings;
  Channel channel(Voices().front(), settings);
  Block block;
  EXPECT_FALSE(channel.NextBlock(block)) << "no text yet";
  channel.SetText("", 0);
  EXPECT_FALSE(channel.NextBlock(block));

  const std::string text = "Een korte zin.";
  const Spoken once = Speak(text);
  channel.SetText(text.data(), text.size());
  // Takes three blocks and drops them, so the channel is no longer in its starting state when the
  // text is set again. Anything kept from these blocks would show up as different samples below.
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(channel.NextBlock(block));
  channel.SetText(text.data(), text.size()); // midway: from the start again
  EXPECT_TRUE(Drain(channel).audio == once.audio);
}

TEST(Channel, ChannelsShareNoState) {
  // Two channels taking turns block by block speak exactly as each does alone.
  const std::string a = "De kat zit op de mat.", b = "Waar is de trein naar Utrecht?";
  const Spoken aloneA = Speak(a, 512, Voices()[0]), aloneB = Speak(b, 512, Voices()[1]);
  ChannelSettings settings;
  settings.maxBlockSamples = 512;
  Channel first(Voices()[0], settings), second(Voices()[1], settings);
  first.SetText(a.data(), a.size());
  second.SetText(b.data(), b.size());
  std::vector<int16_t> audioA, audioB;
  Block block;
  bool moreA = true, moreB = true;
  // Each flag is tested before its channel is called, so a channel that has ended is not asked
  // again. Both share one Block, so its samples must be copied before the other channel fills it.
  while (moreA || moreB) {
    if (moreA && (moreA = first.NextBlock(block)))
      audioA.insert(audioA.end(), block.samples, block.samples + block.size);
    if (moreB && (moreB = second.NextBlock(block)))
      audioB.insert(audioB.end(), block.samples, block.samples + block.size);
  }
  EXPECT_TRUE(audioA == aloneA.audio);
  EXPECT_TRUE(audioB == aloneB.audio);
}

TEST(Channel, VoiceAndSoundChangeBetweenTexts) {
  const std::string text = "Dit is een korte zin om te meten.";
  ChannelSettings settings;
  Channel channel(Voices()[0], settings);
  channel.SetText(text.data(), text.size());
  const size_t normal = Drain(channel).audio.size();

  SoundOptions fast;
  fast.tempo = 2.0f;
  channel.SetSound(fast);
  channel.SetText(text.data(), text.size());
  // Double tempo should halve the sample count. The margin is 5 % of the normal length, so 100000
  // samples may become 45000 to 55000.
  EXPECT_NEAR(Drain(channel).audio.size(), normal / 2.0, normal * 0.05);

  // The earlier fast tempo is put back to the default before the voice changes, so the result must
  // match a fresh channel with the second voice.
  channel.SetSound({});
  channel.SetVoice(Voices()[1]);
  channel.SetText(text.data(), text.size());
  const Spoken changed = Drain(channel);
  EXPECT_TRUE(changed.audio == Speak(text, 4096, Voices()[1]).audio);
}

TEST(Channel, EveryVoiceSpeaksAShortTextToAPlausibleWav) {
  // Seven words at the normal rate: about two to three seconds, and never silence.
  const std::string text = "Dit is een korte zin om te meten.";
  for (const VoiceSpec &voice : Voices()) {
    const Spoken spoken = Speak(text, 4096, voice);
    std::vector<uint8_t> file;
    const auto header = WavHeader(static_cast<uint32_t>(spoken.audio.size()));
    // The header goes first because the samples are appended after it, two bytes each: 1000
    // samples add 2000 bytes.
    file.assign(header.begin(), header.end());
    AppendPcm(spoken.audio.data(), spoken.audio.size(), file);

    WavFormat format;
    ASSERT_TRUE(ReadWavHeader(file.data(), file.size(), format)) << voice.name;
    EXPECT_EQ(format.sampleCount, spoken.audio.size());
    EXPECT_EQ(file.size(), WavHeaderSize + 2 * spoken.audio.size());
    const double seconds = static_cast<double>(format.sampleCount) / SampleRate;
    EXPECT_GT(seconds, 1.5) << voice.name;
    EXPECT_LT(seconds, 4.5) << voice.name;
    int peak = 0;
    // Taken as int, because the absolute value of -32768 does not fit in 16 bits.
    for (int16_t s : spoken.audio)
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << voice.name;
  }
}

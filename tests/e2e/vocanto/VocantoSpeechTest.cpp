// Orvane with our engine installed as an installer would install it: four of its voices under the
// panes, no message at start, and on Start four raw files of distinct voices speaking their texts
// while each pane's selection goes forward word by word.
#include "OrvaneTest.h"
#include "SpeechAudio.h"
#include "VocantoLibrary.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace e2e {
namespace {

// A sentence or two each; letters above 0x7F (Windows-1252), a number (one stretch, spoken as a
// word of its own) and a line break.
const FourTexts kTexts = {"Het was een heldere ochtend aan de rivier.",
                          "In het caf\xE9 bij de ru\xEFne zat de veerman.",
                          "Goedemorgen, riep hij over het water!",
                          "Om 7 uur stonden er fietsers.\r\nHet wordt een mooie dag."};

constexpr DWORD kRunTimeoutMs = 60000;

struct Selection {
  DWORD start = 0;
  DWORD end = 0;
  bool operator==(const Selection &other) const { return start == other.start && end == other.end; }
  bool operator!=(const Selection &other) const { return !(*this == other); }
};

std::ostream &operator<<(std::ostream &out, const Selection &s) {
  return out << "[" << s.start << ", " << s.end << ")";
}

Selection SelectionOf(HWND pane) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(pane, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
  return {LOWORD(result), HIWORD(result)};
}

// The text's words as blanks separate them: [start, end) of each.
std::vector<Selection> Tokens(const std::string &text) {
  std::vector<Selection> tokens;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) <= ' ') {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && static_cast<unsigned char>(text[end]) > ' ')
      ++end;
    tokens.push_back({static_cast<DWORD>(i), static_cast<DWORD>(end)});
    i = end;
  }
  return tokens;
}

// The token a selection lies in, when it selects a word of the text: inside one token, with only
// punctuation of the token left out at either side. Its index, or -1.
int TokenOfWord(const std::string &text, Selection selection) {
  const std::vector<Selection> tokens = Tokens(text);
  for (size_t k = 0; k < tokens.size(); ++k) {
    const Selection &token = tokens[k];
    if (selection.start < token.start || selection.end > token.end ||
        selection.start >= selection.end)
      continue;
    auto punctuation = [&text](DWORD from, DWORD to) {
      return std::all_of(text.begin() + from, text.begin() + to,
                         [](unsigned char c) { return c < 0x80 && !std::isalnum(c); });
    };
    return punctuation(token.start, selection.start) && punctuation(selection.end, token.end)
               ? static_cast<int>(k)
               : -1;
  }
  return -1;
}

std::string Quoted(const std::string &text, Selection s) {
  return "\"" + text.substr(s.start, s.end - s.start) + "\"";
}

class VocantoSpeechTest : public OrvaneTest {
protected:
  void SetUp() override {
    WriteTextFiles(folder_.Path(), kTexts);
    // As an installer would: the library in a folder of its own, named in the registry.
    engineFolder_ = folder_.MakeFolder("engine");
    engineDll_ = JoinPath(engineFolder_, "VOCANTO.DLL");
    ASSERT_NO_THROW(CopyOneFile(VocantoDllPath(), engineDll_)) << VocantoDllPath();
    SetEnginePath(engineFolder_);
  }

  // Starts the program and waits for its window, which must come with no message box.
  void LaunchShown() {
    process_ = &Launch();
    StartupSeen seen = WatchUntilWindowShown(*process_);
    ASSERT_NE(nullptr, seen.window) << seen.Describe();
    EXPECT_TRUE(seen.boxes.empty()) << seen.Describe();
    window_ = seen.window;
    start_ = StartButton(window_);
    ASSERT_NE(nullptr, start_) << "no Start button at its place";
  }

  std::string engineDll_;
  OrvaneProcess *process_ = nullptr;
  HWND window_ = nullptr;
  HWND start_ = nullptr;
};

TEST_F(VocantoSpeechTest, ShowsFourOfItsVoicesWithoutAMessageAndClosesCleanly) {
  std::vector<std::string> voices;
  {
    VocantoLibrary engine(engineDll_);
    ASSERT_GE(engine.vocantoGetVoiceCount(), 4u) << "voices of the engine";
    voices = engine.PaneVoices();
  }
  ASSERT_EQ(4u, voices.size());
  for (size_t k = 0; k < voices.size(); ++k) {
    EXPECT_FALSE(voices[k].empty()) << "name of voice " << k + 1;
    for (size_t j = 0; j < k; ++j)
      EXPECT_NE(voices[j], voices[k]) << "voices " << j + 1 << " and " << k + 1;
  }

  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  ExpectLabels(window_, {voices[0], voices[1], voices[2], voices[3]});
  EXPECT_TRUE(IsWindowEnabled(start_));
  ExpectPaneTexts(window_, kTexts);
  EXPECT_EQ(0u, CloseAndWaitForExit(window_));
}

// Each pane's selections in the order they were seen, sampled from the press of Start until it
// comes back; a sample is noted when it differs from the one before.
using SelectionsSeen = std::array<std::vector<Selection>, 4>;

SelectionsSeen WatchSelectionsUntilStartIsBack(HWND window, HWND start, bool &startBack) {
  std::array<HWND, 4> panes;
  std::array<Selection, 4> last;
  for (int pane = 0; pane < 4; ++pane) {
    panes[pane] = Pane(window, pane + 1);
    last[pane] = SelectionOf(panes[pane]);
  }
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(start, BM_CLICK, 0, 0, SMTO_NORMAL, 10000, &ignored);
  EXPECT_FALSE(IsWindowEnabled(start)) << "Start enabled right after the press";
  SelectionsSeen seen;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kRunTimeoutMs);
  startBack = false;
  while (!startBack && Clock::now() < deadline) {
    startBack = IsWindowEnabled(start); // read first: the samples after it are the final ones
    for (int pane = 0; pane < 4; ++pane) {
      // TMemo::Select passes through an empty selection at the word's start: not a selection.
      const Selection now = SelectionOf(panes[pane]);
      if (now.start == now.end)
        continue;
      if (now != last[pane])
        seen[pane].push_back(now);
      last[pane] = now;
    }
  }
  return seen;
}

TEST_F(VocantoSpeechTest, FourDistinctVoicesSpeakTheirTextsWhileEachPaneFollowsItsWords) {
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  bool startBack = false;
  const SelectionsSeen seen = WatchSelectionsUntilStartIsBack(window_, start_, startBack);
  ASSERT_TRUE(startBack) << "Start did not come back within " << kRunTimeoutMs << " ms";

  std::array<std::string, 4> rawAtStartBack;
  for (int pane = 1; pane <= 4; ++pane)
    rawAtStartBack[pane - 1] = ReadBytes(folder_ / ("Memo" + std::to_string(pane) + ".raw"));
  EXPECT_EQ(0u, CloseAndWaitForExit(window_));

  std::array<AudioFigures, 4> audio;
  for (int pane = 1; pane <= 4; ++pane) {
    const std::string &text = kTexts[pane - 1];
    const std::string raw = ReadBytes(folder_ / ("Memo" + std::to_string(pane) + ".raw"));
    SCOPED_TRACE("pane " + std::to_string(pane) + ": " + text);
    EXPECT_EQ(raw.size(), rawAtStartBack[pane - 1].size()) << "the file grew after Start came back";
    EXPECT_EQ(0u, raw.size() % 2) << "bytes of 16-bit samples";
    audio[pane - 1] = Measure(SamplesOf(raw));
    const AudioFigures &a = audio[pane - 1];
    const double words = static_cast<double>(Tokens(text).size());
    EXPECT_GT(a.rms, 300.0) << Describe(a);
    EXPECT_GE(a.seconds, 0.15 * words) << Describe(a);
    EXPECT_LE(a.seconds, 1.0 * words) << Describe(a);
    EXPECT_GT(a.voicedShare, 0.2) << "a voice, not noise: " << Describe(a);

    // Forward, word after word, ending on the text's last word.
    const std::vector<Selection> &selections = seen[pane - 1];
    EXPECT_GE(selections.size(), 2u) << "selections seen during the run";
    int lastToken = -1;
    for (size_t k = 0; k < selections.size(); ++k) {
      const Selection s = selections[k];
      const int token = TokenOfWord(text, s);
      EXPECT_NE(-1, token) << "selection " << k << " " << s << " is no word of the text"
                           << (s.end <= text.size() ? ": " + Quoted(text, s) : "");
      if (k > 0) {
        EXPECT_GT(s.start, selections[k - 1].start)
            << "selection " << k << " " << s << " after " << selections[k - 1];
      }
      lastToken = token;
    }
    EXPECT_EQ(static_cast<int>(Tokens(text).size()) - 1, lastToken) << "the last selection";
  }

  // Distinct voices: each pair differs in median pitch or in spectral centroid.
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < k; ++j) {
      const double pitchRatio = audio[k].medianPitch / std::max(1.0, audio[j].medianPitch);
      const double centroidRatio = audio[k].centroid / std::max(1.0, audio[j].centroid);
      EXPECT_TRUE(std::abs(std::log(pitchRatio)) > std::log(1.05) ||
                  std::abs(std::log(centroidRatio)) > std::log(1.10))
          << "panes " << j + 1 << " and " << k + 1 << " sound alike:\n  " << Describe(audio[j])
          << "\n  " << Describe(audio[k]);
    }
  }
  for (int pane = 1; pane <= 4; ++pane)
    std::printf("pane %d: %s, %zu selections seen\n", pane, Describe(audio[pane - 1]).c_str(),
                seen[pane - 1].size());
}

} // namespace
} // namespace e2e

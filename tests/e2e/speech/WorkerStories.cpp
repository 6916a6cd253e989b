/*
 * Turns the flat log of engine calls into one list of text lines per worker thread, and builds the
 * lists a test expects in the same wording. WorkerStories groups the calls by thread and has
 * StoryOf render each group; the functions ending in Story assemble their counterparts from the
 * line helpers at the top. The two sides are compared as plain strings, so a change of wording in
 * StoryOf needs the same change in those helpers. ExpectWorkerCalls checks what the stories leave
 * out: threads, priority, button state and overlaps.
 */
#include "WorkerStories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace e2e {
namespace {

// A text as calls.log writes it: quoted, with control bytes, bytes above 0x7E, '"' and '\' as
// \xHH.
std::string Quoted(const std::string &text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  // The byte is unsigned so that the shifts give table indexes from 0 to 15: 0xE9 gives 14 and 9,
  // written \xE9. A signed char would make it negative and index before the table.
  for (unsigned char byte : text) {
    if (byte < 0x20 || byte > 0x7E || byte == '"' || byte == '\\') {
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xF];
    } else {
      quoted += static_cast<char>(byte);
    }
  }
  return quoted + '"';
}

std::string CreateVoiceLine(const std::string &voice) {
  return "CreateVoice name=" + Quoted(voice);
}
const char kCreateChannelLine[] = "CreateChannel voice=own a=0 b=0";
std::string SetInputTextLine(const std::string &text) {
  return "SetInputText channel=own text=" + Quoted(text);
}
std::string DeliveredLine(const Block &block) {
  return "GetPhone channel=own size=" + std::to_string(block.size) +
         " start=" + std::to_string(block.start) + " len=" + std::to_string(block.length);
}
const char kNoBlockLine[] = "GetPhone channel=own no block";
const char kDeleteChannelLine[] = "DeleteChannel channel=own";
const char kDeleteVoiceLine[] = "DeleteVoice voice=own";

WorkerStory StoryOf(const std::vector<const EngineCall *> &calls) {
  WorkerStory story;
  // Empty means no handle is held: before the creation, or after a refused one.
  std::string voice, channel; // this worker's handles, once created
  for (const EngineCall *call : calls) {
    // Writes "own" only for the handle held now. With voice 5 created, voice=5 becomes voice=own,
    // while voice=7 stays as logged and makes the story differ from the expected one.
    auto handle = [call](const std::string &name, const std::string &own) {
      std::string value = call->Arg(name);
      return name + "=" + (!own.empty() && value == own ? "own" : value);
    };
    const std::string &function = call->function;
    if (function == "vocantoCreateVoice") {
      bool refused = call->Arg("result") == "0";
      voice = refused ? "" : call->Arg("result");
      // The name goes in as logged, already quoted; CreateVoiceLine has to quote its plain text to
      // match.
      story.push_back("CreateVoice name=" + call->Arg("name") + (refused ? " refused" : ""));
    } else if (function == "vocantoCreateChannel") {
      bool refused = call->Arg("result") == "0";
      channel = refused ? "" : call->Arg("result");
      story.push_back("CreateChannel " + handle("voice", voice) + " a=" + call->Arg("a") +
                      " b=" + call->Arg("b") + (refused ? " refused" : ""));
    } else if (function == "vocantoSetInputText") {
      story.push_back("SetInputText " + handle("channel", channel) + " text=" + call->Arg("text"));
    } else if (function == "vocantoGetPhone") {
      std::string line = "GetPhone " + handle("channel", channel);
      // Only a result of "1" counts as a delivered block; for anything else the size, start and
      // len are dropped.
      if (call->Arg("result") == "1")
        line += " size=" + call->Arg("size") + " start=" + call->Arg("start") +
                " len=" + call->Arg("len");
      else
        line += " no block";
      story.push_back(line);
    } else if (function == "vocantoDeleteChannel") {
      story.push_back("DeleteChannel " + handle("channel", channel));
    } else if (function == "vocantoDeleteVoice") {
      story.push_back("DeleteVoice " + handle("voice", voice));
    } else {
      // A call not known here is kept with all its arguments, so an unexpected one shows up in the
      // comparison.
      std::string line = function;
      for (const auto &[name, value] : call->args)
        line += " " + name + "=" + value;
      story.push_back(line);
    }
  }
  return story;
}

} // namespace

// Counts calls, not threads. A worker refused its voice has none to delete, so its CreateVoice is
// the call that counts; one refused only its channel still counts through DeleteVoice.
int EndedWorkers(const std::vector<EngineCall> &calls) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const EngineCall &call) {
    return call.function == "vocantoDeleteVoice" ||
           (call.function == "vocantoCreateVoice" && call.Arg("result") == "0");
  }));
}

std::vector<WorkerStory> WorkerStories(const std::vector<EngineCall> &calls, DWORD mainThread) {
  std::map<DWORD, size_t> workerOfThread;
  std::vector<std::vector<const EngineCall *>> workers;
  for (const EngineCall &call : calls) {
    // OVERLAP and TEXTCHANGED entries are no steps of a worker; ExpectWorkerCalls reports them.
    if (call.thread == mainThread || call.function == "OVERLAP" || call.function == "TEXTCHANGED")
      continue;
    // For a known thread emplace changes nothing and returns the index stored earlier: calls from
    // threads 12, 9, 12 go to workers 0, 1, 0.
    auto [found, isNew] = workerOfThread.emplace(call.thread, workers.size());
    if (isNew)
      workers.emplace_back();
    workers[found->second].push_back(&call);
  }
  std::vector<WorkerStory> stories;
  for (const auto &workerCalls : workers)
    stories.push_back(StoryOf(workerCalls));
  // Groups stand in order of each thread's first call, which scheduling can change; sorting
  // removes that.
  return Sorted(std::move(stories));
}

// Gives six lines plus one per block, in the blocks' order; the GetPhone that finds no block must
// come before the deletes.
WorkerStory SpokenStory(const std::string &voice, const std::string &text, const Blocks &blocks) {
  WorkerStory story = {CreateVoiceLine(voice), kCreateChannelLine, SetInputTextLine(text)};
  for (const Block &block : blocks)
    story.push_back(DeliveredLine(block));
  story.insert(story.end(), {kNoBlockLine, kDeleteChannelLine, kDeleteVoiceLine});
  return story;
}

WorkerStory VoiceRefusedStory(const std::string &voice) {
  return {CreateVoiceLine(voice) + " refused"};
}

// The voice was created and must be given back, but there is no channel to delete.
WorkerStory ChannelRefusedStory(const std::string &voice) {
  return {CreateVoiceLine(voice), std::string(kCreateChannelLine) + " refused", kDeleteVoiceLine};
}

// The text is already set when the worker gives up, so both handles are deleted without a single
// GetPhone.
WorkerStory NoOutputFileStory(const std::string &voice, const std::string &text) {
  return {CreateVoiceLine(voice), kCreateChannelLine, SetInputTextLine(text), kDeleteChannelLine,
          kDeleteVoiceLine};
}

// Compares line by line. A list of expected stories must be sorted this way too before it is
// compared with WorkerStories.
std::vector<WorkerStory> Sorted(std::vector<WorkerStory> stories) {
  std::sort(stories.begin(), stories.end());
  return stories;
}

void ExpectWorkerCalls(const std::vector<EngineCall> &calls, DWORD mainThread, size_t workers) {
  std::set<DWORD> threads;
  for (size_t i = 0; i < calls.size(); ++i) {
    const EngineCall &call = calls[i];
    // The two marker entries are handled before the thread is looked at, so they add no thread to
    // the worker count.
    if (call.function == "OVERLAP") {
      ADD_FAILURE() << call.Arg("function") << " on thread " << call.thread
                    << " began while another call was inside the engine";
    } else if (call.function == "TEXTCHANGED") {
      ADD_FAILURE() << "the text of a channel changed under the engine";
    } else if (call.thread == mainThread) {
      // The main thread closes the engine, after every worker call.
      EXPECT_TRUE(call.function == "vocantoClose" && i + 1 == calls.size())
          << call.function << " on the main thread during the run";
    } else {
      threads.insert(call.thread);
      EXPECT_EQ(THREAD_PRIORITY_BELOW_NORMAL, call.priority) << call.function;
      EXPECT_EQ('D', call.startButton) << call.function << " began with Start not disabled";
    }
  }
  EXPECT_EQ(workers, threads.size()) << "worker threads";
}

// Handles come in log order, and one the engine returned twice is listed twice.
std::vector<std::string> CreatedVoices(const std::vector<EngineCall> &calls) {
  std::vector<std::string> voices;
  for (const EngineCall &call : calls)
    if (call.function == "vocantoCreateVoice" && call.Arg("result") != "0")
      voices.push_back(call.Arg("result"));
  return voices;
}

} // namespace e2e

// The workers of a run as the engine's call log shows them: one story per worker thread, and the
// rules every worker call follows.
#pragma once

#include "RawFiles.h"
#include "TestEngine.h"

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// Workers whose last engine call is in the log: a DeleteVoice, or a CreateVoice that was refused.
int EndedWorkers(const std::vector<EngineCall> &calls);

// One worker's engine calls, one line each, with its own voice and channel handles written as
// "own" (a call on anything else shows the handle), so that a whole worker compares as one value.
using WorkerStory = std::vector<std::string>;
// The stories of the workers in these calls (grouped by thread, main thread left out), sorted.
std::vector<WorkerStory> WorkerStories(const std::vector<EngineCall> &calls, DWORD mainThread);
// The stories one worker tells: spoken to the end; voice refused; channel refused; output file
// not created.
WorkerStory SpokenStory(const std::string &voice, const std::string &text, const Blocks &blocks);
WorkerStory VoiceRefusedStory(const std::string &voice);
WorkerStory ChannelRefusedStory(const std::string &voice);
WorkerStory NoOutputFileStory(const std::string &voice, const std::string &text);
std::vector<WorkerStory> Sorted(std::vector<WorkerStory> stories);

// The calls of a run came from that many worker threads, each at below-normal priority and each
// beginning while Start was disabled; the main thread made none but a vocantoClose at the very
// end; no call began while another was inside the engine and no text changed under the engine.
void ExpectWorkerCalls(const std::vector<EngineCall> &calls, DWORD mainThread, size_t workers);
// The handles every CreateVoice of these calls returned, refusals left out.
std::vector<std::string> CreatedVoices(const std::vector<EngineCall> &calls);

} // namespace e2e

/*
 * Start hands an order, a path and an event to a new thread, which runs Write: it makes the part
 * file, lets WriteAudio fill it, then renames or deletes it. The caller and the thread meet only
 * in the atomic flags and in join: abort_ goes in, aborted_ and done_ come out. The order and path
 * belong to the thread until it is joined.
 */
#include "vocanto/dll/FileSpeaker.h"

#include "vocanto/core/Wav.h"

#include <vector>

namespace vocanto::dll {
namespace {

bool WriteAll(HANDLE file, const void *bytes, size_t size) {
  DWORD written = 0;
  return WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

} // namespace

bool FileSpeaker::Start(SpeechOrder order, std::string path, HANDLE finished) {
  std::lock_guard<std::mutex> hold(lock_);
  if (thread_.joinable()) {
    // A thread that has ended stays joinable, so done_ tells it from a running one. It must be
    // joined before thread_ is assigned below, or std::thread ends the program.
    if (!done_)
      return false;
    thread_.join();
  }
  HANDLE duplicate = nullptr;
  if (finished && !DuplicateHandle(GetCurrentProcess(), finished, GetCurrentProcess(), &duplicate,
                                   0, FALSE, DUPLICATE_SAME_ACCESS))
    return false;
  finished_ = UniqueHandle(duplicate);
  order_ = std::move(order);
  path_ = std::move(path);
  // Reset before the thread exists; afterwards this could wipe out what a quick write had already
  // reported.
  abort_ = false;
  aborted_ = false;
  done_ = false;
  thread_ = std::thread(&FileSpeaker::Write, this);
  return true;
}

bool FileSpeaker::Abort() {
  std::lock_guard<std::mutex> hold(lock_);
  if (!thread_.joinable())
    return false;
  abort_ = true;
  // Joining under lock_ cannot deadlock, as the thread never takes it. aborted_ is final only
  // after the join.
  thread_.join();
  return aborted_;
}

bool FileSpeaker::WriteAudio(HANDLE file) {
  // The header's sizes are known only at the end: it is written again then.
  const auto placeholder = WavHeader(0);
  if (!WriteAll(file, placeholder.data(), placeholder.size()))
    return false;
  const std::unique_ptr<Channel> channel = order_.MakeChannel();
  std::vector<uint8_t> bytes;
  uint64_t samples = 0;
  Block block;
  while (channel->NextBlock(block)) {
    if (abort_)
      return false;
    AppendPcm(block.samples, block.size, bytes);
    samples += block.size;
    // Written out in pieces of at least 65536 bytes, so memory stays small however long the text.
    if (bytes.size() >= (1 << 16)) {
      if (!WriteAll(file, bytes.data(), bytes.size()))
        return false;
      bytes.clear();
    }
  }
  // A RIFF file holds at most 4 GB.
  if (abort_ || samples > (0xFFFFFFFFu - WavHeaderSize) / 2)
    return false;
  const auto header = WavHeader(static_cast<uint32_t>(samples));
  // The remaining samples go out before the rewind; the header then overwrites the placeholder, so
  // both must have the same length.
  return WriteAll(file, bytes.data(), bytes.size()) &&
         SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 &&
         WriteAll(file, header.data(), header.size()) && FlushFileBuffers(file);
}

void FileSpeaker::Write() {
  const std::string part = PartFileName(path_);
  UniqueHandle file(CreateFileA(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  bool renamed = false;
  if (file) {
    const bool written = WriteAudio(file.Get());
    // Closed first: the file was opened without sharing, so neither the move nor the delete would
    // work while it is open.
    file.Reset();
    renamed = written && MoveFileExA(part.c_str(), path_.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!renamed)
      DeleteFileA(part.c_str());
  }
  // An abort that comes too late to stop the rename does not count.
  aborted_ = !renamed && abort_;
  // Set before the event, so a caller woken by it can call Start again at once.
  done_ = true;
  if (finished_)
    SetEvent(finished_.Get());
}

} // namespace vocanto::dll

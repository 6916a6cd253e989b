/*
 * Runs the worker thread that takes one message at a time from Speak, renders its segments block
 * by block and hands the samples to the sink. Other threads only set flags and wake the worker;
 * the worker looks at the stop flag between pieces and at the pause flag when it reaches a mark.
 * Marks wait in a queue with their sample position until the sound before them has been played.
 * Each message the worker takes gets one BEGIN and then one of END, STOP or PAUSE, and only after
 * that can Speak accept another.
 */
#include "vocanto/speechd/Speaker.h"

#include "vocanto/core/Channel.h"
#include "vocanto/speechd/Capitals.h"
#include "vocanto/speechd/Protocol.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace vocanto::speechd {

namespace {

// A sound icon: a soft 880 Hz tone of 60 ms that fades in and out.
std::vector<int16_t> IconTone() {
  constexpr double Pi = 3.14159265358979;
  const size_t length = SampleRate * 60 / 1000;
  std::vector<int16_t> tone(length);
  for (size_t i = 0; i < length; ++i) {
    // Half a sine wave: zero at the start, full at the middle and near zero at the end, so the
    // tone does not click.
    const double envelope = std::sin(Pi * static_cast<double>(i) / static_cast<double>(length));
    tone[i] = static_cast<int16_t>(6000 * envelope *
                                   std::sin(2 * Pi * 880 * static_cast<double>(i) / SampleRate));
  }
  return tone;
}

} // namespace

Speaker::Speaker(Link &link, OpenSink openSink)
    : link_(link), openSink_(std::move(openSink)), thread_([this] { Run(); }) {}

Speaker::~Speaker() {
  {
    // The flags are set under the lock so that the worker cannot check them, miss the change and
    // then sleep through the notification. stopAsked_ ends a message in progress, without which
    // join would wait for all of it.
    const std::lock_guard<std::mutex> lock(link_.Mutex());
    quit_ = true;
    stopAsked_ = true;
  }
  link_.Changed().notify_all();
  thread_.join();
}

bool Speaker::Speak(Message message, std::unique_lock<std::mutex> &) {
  if (busy_)
    return false;
  next_ = std::move(message);
  busy_ = true;
  // The flags are cleared here and not by the worker: a stop that arrives before the worker has
  // picked up the message then still counts.
  stopAsked_ = false;
  pauseAsked_ = false;
  link_.Changed().notify_all();
  return true;
}

void Speaker::Stop(std::unique_lock<std::mutex> &) {
  if (busy_)
    stopAsked_ = true;
}

void Speaker::Pause(std::unique_lock<std::mutex> &) {
  if (busy_)
    pauseAsked_ = true;
}

void Speaker::AwaitStopped(std::unique_lock<std::mutex> &held) {
  // The wait lets go of the lock, which the worker needs to write the last event and clear busy_.
  if (busy_ && stopAsked_)
    link_.Changed().wait_for(held, std::chrono::seconds(1), [this] { return !busy_; });
}

void Speaker::Run() {
  std::unique_lock<std::mutex> lock(link_.Mutex());
  for (;;) {
    link_.Changed().wait(lock, [this] { return quit_ || next_; });
    if (quit_)
      return;
    const Message message = std::move(*next_);
    next_.reset();
    // The message is played without the lock, so that Stop and Pause can get in meanwhile.
    lock.unlock();
    begun_ = false;
    written_ = 0;
    marks_.clear(); // a stopped message's marks, never heard
    const Outcome outcome = Play(message);
    lock.lock();
    // A message stopped before its first sample has not begun yet; the server still gets BEGIN
    // before the closing event.
    if (!begun_)
      link_.WriteLocked(Reply(701, "BEGIN"));
    link_.WriteLocked(outcome == Outcome::End    ? Reply(702, "END")
                      : outcome == Outcome::Stop ? Reply(703, "STOP")
                                                 : Reply(704, "PAUSE"));
    // Cleared under the same lock as the closing event, so a new message cannot be accepted before
    // that event is written.
    busy_ = false;
    link_.Changed().notify_all();
  }
}

void Speaker::Begin() {
  if (begun_)
    return;
  begun_ = true;
  link_.Write(Reply(701, "BEGIN"));
}

bool Speaker::Write(const int16_t *samples, size_t count) {
  Begin();
  for (size_t done = 0; done < count; done += PieceSamples) {
    if (stopAsked_) {
      if (sink_)
        sink_->Discard();
      return false;
    }
    if (!sink_)
      continue; // no sound system: the message goes by unheard, its events still come
    const size_t piece = std::min<size_t>(PieceSamples, count - done);
    if (!sink_->Write(samples + done, piece)) {
      std::fprintf(stderr, "sd_vocanto: the audio output failed; it is opened again\n");
      // Without a sink TellPlayedMarks takes nothing as queued, so the marks keep coming while the
      // rest of the message is unheard. Play opens an output again for the next message.
      sink_.reset();
    }
    written_ += piece;
    TellPlayedMarks();
  }
  return !stopAsked_;
}

void Speaker::TellPlayedMarks(bool all) {
  if (marks_.empty())
    return;
  const uint64_t queued =
      all || !sink_ ? 0 : static_cast<uint64_t>(sink_->QueuedMs()) * SampleRate / 1000;
  // With 1000 samples written and 600 still queued, marks at 400 or earlier are told. The
  // comparison keeps the unsigned subtraction from wrapping when the sink reports more than was
  // written for this message.
  const uint64_t played = written_ > queued ? written_ - queued : 0;
  // Looking at the front is enough: written_ only grows during a message, so the marks are in
  // order.
  while (!marks_.empty() && marks_.front().first <= played) {
    link_.Write(Reply(700, "INDEX MARK", {marks_.front().second}));
    marks_.pop_front();
  }
}

bool Speaker::AwaitPlayed() {
  if (sink_) {
    using Clock = std::chrono::steady_clock;
    // The deadline ends the wait if the queue does not shrink as it should.
    const auto deadline = Clock::now() + std::chrono::milliseconds(sink_->QueuedMs() + 250);
    // Polls in short steps instead of draining at once, so that marks are told on time and a stop
    // is noticed; Drain is left for the last 15 ms or so.
    while (!stopAsked_ && sink_->QueuedMs() > 15 && Clock::now() < deadline) {
      TellPlayedMarks();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!stopAsked_)
      sink_->Drain();
  }
  if (stopAsked_) {
    if (sink_)
      sink_->Discard();
    return false;
  }
  TellPlayedMarks(true);
  return true;
}

bool Speaker::ReachMark(const std::string &name) {
  Begin();
  marks_.emplace_back(written_, name);
  TellPlayedMarks();
  return !pauseAsked_;
}

Speaker::Outcome Speaker::Play(const Message &message) {
  if (sink_ && sinkDevice_ != message.device)
    sink_.reset();
  if (!sink_) {
    sink_ = openSink_(message.device);
    sinkDevice_ = message.device;
  }
  const ModuleSettings &settings = message.settings;
  if (message.icon) {
    const std::vector<int16_t> tone = IconTone();
    if (!Write(tone.data(), tone.size()))
      return Outcome::Stop;
  }
  const std::vector<int16_t> silence(PieceSamples, 0);
  // On a pause, what was written before the mark is played out and the mark itself told. A stop
  // during that time wins.
  const auto paused = [&] { return AwaitPlayed() ? Outcome::Pause : Outcome::Stop; };
  for (const Segment &whole : message.segments) {
    const bool letters = whole.characters || settings.spelling;
    for (const Segment &segment :
         letters ? SignalCapitals(whole, settings.capitals) : std::vector<Segment>{whole}) {
      // Counted in 64 bits, since several breaks added up and multiplied by SampleRate can exceed
      // 32.
      for (uint64_t left = uint64_t{segment.pauseMs} * SampleRate / 1000; left > 0;) {
        const uint32_t piece = static_cast<uint32_t>(std::min<uint64_t>(left, PieceSamples));
        if (!Write(silence.data(), piece))
          return Outcome::Stop;
        left -= piece;
      }
      ChannelSettings channelSettings;
      channelSettings.reading = ReadingFor(settings, segment.characters);
      if (message.allPunctuation)
        channelSettings.reading.punctuation = PunctuationMode::All;
      channelSettings.sound = SoundFor(settings, segment.rate, segment.volume);
      channelSettings.tuning = TuningFor(settings);
      Channel channel(VoiceFor(settings, segment.pitch), channelSettings);
      channel.SetText(segment.text.data(), segment.text.size());
      size_t mark = 0;
      Block block;
      while (!stopAsked_ && channel.NextBlock(block)) {
        // A mark is reached as the first word after it starts.
        while (block.stretch.length > 0 && mark < segment.marks.size() &&
               segment.marks[mark].offset <= block.stretch.position)
          if (!ReachMark(segment.marks[mark++].name))
            return paused();
        if (!Write(block.samples, block.size))
          return Outcome::Stop;
      }
      if (stopAsked_) {
        if (sink_)
          sink_->Discard();
        return Outcome::Stop;
      }
      // Marks after the last word, or in a segment without words, had no later block to set them
      // off.
      while (mark < segment.marks.size())
        if (!ReachMark(segment.marks[mark++].name))
          return paused();
    }
  }
  Begin();
  return AwaitPlayed() ? Outcome::End : Outcome::Stop;
}

} // namespace vocanto::speechd

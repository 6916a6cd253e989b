// What a thread of the library's own speaks: a copy of the text with everything its channel
// needs, so the thread shares nothing with the calls made meanwhile.
#pragma once

#include "vocanto/core/Channel.h"

#include <memory>
#include <string>

namespace vocanto::dll {

struct SpeechOrder {
  VoiceSpec voice{};
  ChannelSettings settings;
  std::shared_ptr<const UserLexicon> lexicon; // settings.lexicon points into it
  std::string text;

  // A channel speaking the order's text; the order must outlive it.
  std::unique_ptr<Channel> MakeChannel() const {
    ChannelSettings withLexicon = settings;
    withLexicon.lexicon = lexicon.get();
    auto channel = std::make_unique<Channel>(voice, withLexicon);
    channel->SetText(text.c_str(), text.size());
    return channel;
  }
};

} // namespace vocanto::dll

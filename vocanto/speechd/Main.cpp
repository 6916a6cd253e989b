// sd_vocanto: our Dutch voices as an output module of speech-dispatcher. The server starts it
// with its config file as the argument; requests come on standard input, replies and events
// go to standard output, and standard error is the module's log.
#include "vocanto/speechd/Link.h"
#include "vocanto/speechd/Module.h"
#include "vocanto/speechd/PulseOutput.h"
#include "vocanto/speechd/Speaker.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

using namespace vocanto::speechd;

int main() {
  std::ios::sync_with_stdio(false);
  // A server gone away shows as the end of standard input, not as a signal mid-write.
  std::signal(SIGPIPE, SIG_IGN);
  Link link([](std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  });
  Speaker speaker(link, [](const std::string &device) -> std::unique_ptr<AudioSink> {
    std::string error;
    auto output = PulseOutput::Open(device, error);
    if (!output)
      std::fprintf(stderr, "sd_vocanto: no sound server: %s\n", error.c_str());
    return output;
  });
  Module module(link, speaker);
  std::string line;
  while (!module.Quitting() && std::getline(std::cin, line))
    module.Feed(line);
  return 0;
}

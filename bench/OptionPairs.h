// The benchmarks' command lines: `--name value` pairs, each name once or more, the last one
// counting.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

// Calls take(name, value) for each pair in order; a name without a value is an error.
template <typename Take> void ForEachOptionPair(int argc, char **argv, Take take) {
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc)
      throw std::invalid_argument(std::string("no value after ") + argv[i]);
    take(std::string(argv[i]), std::string(argv[i + 1]));
  }
}

// The option's value as a whole number above 0.
inline uint32_t PositiveNumber(const std::string &name, const std::string &value) {
  const int number = std::atoi(value.c_str());
  if (number <= 0)
    throw std::invalid_argument("bad value for " + name + ": " + value);
  return static_cast<uint32_t>(number);
}

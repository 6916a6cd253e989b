// Wall-clock time from the performance counter, and the median of repeated figures.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

class Stopwatch {
public:
  Stopwatch() { Restart(); }
  void Restart() { QueryPerformanceCounter(&Start_); }
  double Seconds() const {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    // Subtracting the raw ticks before converting keeps the full precision of a short interval.
    return static_cast<double>(now.QuadPart - Start_.QuadPart) /
           static_cast<double>(frequency.QuadPart);
  }

private:
  LARGE_INTEGER Start_;
};

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 4, 1, 3, 2 gives 2.5. No figures give 0.
inline double Median(std::vector<double> figures) {
  if (figures.empty())
    return 0;
  std::sort(figures.begin(), figures.end());
  const size_t middle = figures.size() / 2;
  return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

// The platform's unavoidable cost of one word selection: one bare SendMessage from a worker
// thread to a window of the benchmark's main thread, which does nothing with it.
#pragma once

// Seconds per call, from a few thousand in a row.
double TimeBareCrossThreadCall();

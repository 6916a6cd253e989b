// What the platform charges the program for a run, each part measured alone in the benchmark:
// one bare SendMessage from a worker thread to a window of the main thread (one per word
// selection, the floor's part), and the speech lock handed on between four workers (one per
// block, which the program adds).
#pragma once

// Seconds per call, from a few thousand in a row: a window of this thread does nothing with it.
double TimeBareCrossThreadCall();

// Seconds per turn beyond the time it is held: four threads at the workers' priority take the
// program's lock (platform/SyncObjs.h) in turn, each holding it for 100 us of work.
double TimeLockTurn();

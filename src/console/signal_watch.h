#pragma once

namespace zorcast {

// Watches SIGINT, SIGTERM and SIGHUP. The handler only records the signal and
// wakes any waiting read through a self-pipe; the program notices it at its
// next read and ends in an orderly way.
void installSignalWatch();

// The terminating signal that arrived, or 0.
int caughtSignal();

// A descriptor that becomes readable once a signal has arrived (-1 before
// installSignalWatch).
int signalWakeFd();

}  // namespace zorcast

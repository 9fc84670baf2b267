#pragma once

#include <termios.h>

namespace zorcast {

// Watches SIGINT, SIGTERM, SIGHUP and SIGQUIT. The handler only records the signal and
// wakes any waiting read through a self-pipe; the program notices it at its
// next read and ends in an orderly way.
void installSignalWatch();

// A terminal to hand back in its own settings while the program is
// suspended (Ctrl-Z) and to put back into the program's settings when it
// resumes. Both settings must outlive the registration; nullptr ends it.
void watchTerminalForSuspend(int fd, const termios* ownSettings, const termios* programSettings);

// Whether the Linux console's bell pitch and length go back to their
// defaults while the program is suspended.
void restoreLinuxBellOnSuspend(bool restore);

// The terminating signal that arrived, or 0.
int caughtSignal();

// How often the program has gone on after being suspended (Ctrl-Z, then fg).
int resumeCount();

// Empties the wake descriptor once its news has been taken.
void drainSignalWake();

// A descriptor that becomes readable once a signal has arrived (-1 before
// installSignalWatch).
int signalWakeFd();

}  // namespace zorcast

#pragma once

namespace zorcast {

// The CPUs this process may run on (taskset, cgroups' cpusets), at least 1.
int usableCpus();

// Makes the C library hand large freed blocks, and free memory at the top
// of each thread's heap, back to the system at once. glibc otherwise raises
// both limits after the first large block is freed, and the threads of a
// map or of the server then keep what they held at their peak.
void returnFreedMemoryPromptly();

// Raises the soft limit of open files to the hard one: a server holds a
// descriptor a connection, and the usual soft 1024 is soon spent.
void openAsManyFilesAsAllowed();

}  // namespace zorcast

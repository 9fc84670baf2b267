#pragma once

namespace zorcast {

// The CPUs this process may run on (taskset, cgroups' cpusets), at least 1.
int usableCpus();

// Makes the C library hand large freed blocks, and free memory at the top
// of each thread's heap, back to the system at once. glibc otherwise raises
// both limits after the first large block is freed, and the threads of a
// map or of the server then keep what they held at their peak.
void returnFreedMemoryPromptly();

// Makes the C library keep freed memory for the blocks taken next: a long
// report frees and takes again blocks of some hundred KB on every thread,
// and glibc would otherwise hand each back to the system, and take it
// again page by page, a fifth of the report's time.
void keepFreedMemoryForReuse();

// Raises the soft limit of open files to the hard one: a server holds a
// descriptor a connection, and the usual soft 1024 is soon spent.
void openAsManyFilesAsAllowed();

}  // namespace zorcast

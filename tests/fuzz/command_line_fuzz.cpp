// Any arguments to the command line, split at NUL bytes, parsed and run in
// a scratch folder that holds a home station and a short path list; what it
// writes goes to memory. Nothing may crash, hang or leave its exit statuses.
// Arguments that could write a file or reach outside the folder (--output,
// a slash), or reach the network (fetch, --fetch), are left out, so the
// fuzzer never writes on the machine nor downloads; the operator's folders
// are the scratch folder's own; a map is only parsed.
#include "cli/run_command_line.h"
#include "fuzz/fuzz_scratch.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct Scratch {
    int outputFd = -1;
    int errorFd = -1;
    Scratch() {
        zorcast::fuzzing::enterScratchFolder();
        const auto write = zorcast::fuzzing::writeScratchFile;
        write("ZOR_QTH.DAT", "MY STATION\n44.5,100\n-5\n1\n");
        write("ZOR_PATH.DAT", "LONDON,51.5,.1\n\"HONOLULU, HAWAII\",21.3,157.9\nSOUTH POLE,-90,0\n");
        write("wwv.txt", "Solar flux 132 and estimated planetary A-index 5.\nThe estimated planetary K-index at "
                         "1800 UTC on 18 September was 2.\nSolar activity was low.\n");
        // zorcast station and the kept products write here, never in the user's own folders.
        char folder[4096];
        if (::getcwd(folder, sizeof folder) == nullptr) std::abort();
        const std::string here = folder;
        ::setenv("XDG_CONFIG_HOME", (here + "/config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (here + "/cache").c_str(), 1);
        outputFd = ::memfd_create("zorcast-output", 0);
        errorFd = ::memfd_create("zorcast-errors", 0);
        if (outputFd < 0 || errorFd < 0) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scratch scratch;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\0') {
            arguments.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    for (const std::string& argument : arguments) {
        if (argument.find("--output") != std::string::npos || argument.find('/') != std::string::npos ||
            argument.find("fetch") != std::string::npos) {
            return 0;
        }
    }
    // A map's cost grows with its grid and its pictures come from libraries
    // of their own: its options are parsed, and the map tests run it.
    if (!arguments.empty() && arguments[0] == "map") {
        zorcast::parseCommandLine(arguments);
        return 0;
    }
    ::ftruncate(scratch.outputFd, 0);
    ::lseek(scratch.outputFd, 0, SEEK_SET);
    ::ftruncate(scratch.errorFd, 0);
    ::lseek(scratch.errorFd, 0, SEEK_SET);
    const int status = zorcast::runCommandLine(arguments, scratch.outputFd, scratch.errorFd);
    if (status != 0 && status != 1 && status != 2) std::abort();
    return 0;
}

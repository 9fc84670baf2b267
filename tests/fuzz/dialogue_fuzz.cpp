// The whole dialogue answered at random: the bytes before the first NUL are
// the typed lines, those after it the keys. The run must end (the answers
// run out) without a crash, in a scratch folder with a home station and a
// short path list. A device change (a line O) is left out: it would open a
// file by whatever name the fuzzer typed.
#include "dialogue/control_loop.h"
#include "fuzz/fuzz_scratch.h"
#include "support/memory_console.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

void prepareScratch() {
    zorcast::fuzzing::enterScratchFolder();
    const auto write = zorcast::fuzzing::writeScratchFile;
    write("ZOR_QTH.DAT", "MY STATION\n44.5,100\n-5\n1\n");
    write("ZOR_PATH.DAT", "LONDON,51.5,.1\nTOKYO,35.7,-139.7\nEOF\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (prepareScratch(), true);
    (void)prepared;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(text.find('\0'), text.size());
    zorcast::MemoryConsole console;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= split; ++i) {
        if (i == split || text[i] == '\n') {
            const std::string line = text.substr(start, i - start);
            if (line == "O" || line == "o") return 0;
            console.typeLine(line);
            start = i + 1;
        }
    }
    for (std::size_t i = split + 1; i < text.size(); ++i) console.pressKey(static_cast<unsigned char>(text[i]));
    ::unlink("PRN");
    zorcast::ForecastState state;
    std::string problem;
    const int status = zorcast::runProgram(console, state, problem);
    if (status != 0) std::abort();
    return 0;
}

#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace zorcast {
namespace {

using testing::PtyTerminal;
using testing::ScratchFolder;

// The process state letter of /proc/PID/stat: S while it waits for input.
char processState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? '?' : text[close + 2];
}

// Keys an operator may hit by accident. Left out: the letters that end the
// program or open an output device by a random name, the keys that
// interrupt, quit, suspend or end the input (the tests of the ways out cover
// them), and the flow-control keys that hold the terminal's output.
std::string randomKeys(std::mt19937& random, std::size_t count) {
    static const std::string excluded = "EeQqOo\x03\x04\x1a\x1c\x11\x13";
    std::uniform_int_distribution<int> byte(0, 127);
    std::bernoulli_distribution enter(0.15);
    std::string keys;
    while (keys.size() < count) {
        const char key = enter(random) ? '\r' : static_cast<char>(byte(random));
        if (excluded.find(key) == std::string::npos) keys += key;
    }
    return keys;
}

TEST(RandomOperator, ThousandsOfKeysNeverCrashOrHangTheProgram) {
    ScratchFolder folder;
    folder.write("ZOR_QTH.DAT", testing::myStationFile);
    folder.write("ZOR_PATH.DAT", "LONDON,51.5,.1\nTOKYO,35.7,-139.7\n");
    PtyTerminal t(folder.path().string());
    ASSERT_TRUE(t.waitForText("SOLAR FLUX"));
    std::mt19937 random(20261222);
    int typed = 0;
    for (int step = 0; step < 300; ++step) {
        const std::string keys = randomKeys(random, 10);
        t.type(keys);
        typed += static_cast<int>(keys.size());
        // Within a second the program is back to waiting for the operator.
        const bool waiting = t.waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return processState(t.pid()) == 'S';
            },
            std::chrono::milliseconds(1000));
        ASSERT_TRUE(waiting) << "no answer after step " << step << ", state " << processState(t.pid());
        ASSERT_EQ(t.waitForExit(std::chrono::milliseconds(0)), -1) << "ended by itself at step " << step;
    }
    EXPECT_GE(typed, 3000);
    // End of input, at a question or at the key wait, ends it.
    int status = -1;
    for (int attempt = 0; attempt < 5 && status < 0; ++attempt) {
        t.type("\r\x04\x04");
        status = t.waitForExit(std::chrono::milliseconds(1000));
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(t.settings().c_lflag, t.initialSettings().c_lflag);
}

}  // namespace
}  // namespace zorcast

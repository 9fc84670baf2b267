#include "console/plain_console.h"

#include "data/field_reader.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace zorcast {
namespace {

using testing::ScratchFolder;

// What a script read from a file gives to a run of reads: "key X" for a
// key, "line TEXT" for an answer, "end" at the end of input.
struct Reading {
    std::vector<std::string> reads;
    std::string problem;
};

Reading readScript(const std::string& script, const std::string& reads) {
    ScratchFolder folder;
    folder.write("answers.txt", script);
    const int input = ::open("answers.txt", O_RDONLY);
    const int output = ::open("/dev/null", O_WRONLY);
    Reading reading;
    {
        PlainConsole console(input, output, true, false);
        for (const char read : reads) {
            if (read == 'k') {
                const std::optional<int> key = console.readKey();
                reading.reads.push_back(key ? "key " + std::string(1, static_cast<char>(*key)) : "end");
            } else {
                const std::optional<std::string> line = console.readLine();
                reading.reads.push_back(line ? "line " + *line : "end");
            }
        }
        reading.problem = console.inputProblem();
    }
    ::close(input);
    ::close(output);
    return reading;
}

// A key from a script takes its line end with it, so a script holds one
// answer a line; without a line end the next answer follows on the key's line.
TEST(PlainConsole, AKeyTakesItsLineEndWithIt) {
    const struct {
        const char* script;
        const char* reads;  // k a key, l a line
        std::vector<std::string> expected;
    } cases[] = {
        {"R\nG\n", "kl", {"key R", "line G"}},
        {"R\r\nG\r\n", "kl", {"key R", "line G"}},
        {"RG\n", "kl", {"key R", "line G"}},
        {"R\n\nG\n", "kll", {"key R", "line ", "line G"}},
        {"X\nL\nQ\n", "kkk", {"key X", "key L", "key Q"}},
        {"LQ", "kkk", {"key L", "key Q", "end"}},
        {"\nR\n", "kk", {"key \n", "key R"}},
        {"R\n", "kl", {"key R", "end"}},
    };
    for (const auto& c : cases) {
        const Reading reading = readScript(c.script, c.reads);
        EXPECT_EQ(reading.reads, c.expected) << c.script;
        EXPECT_EQ(reading.problem, "") << c.script;
    }
}

// Input is lines no longer than a data file's, and text: past that the
// reading stops, in bounded memory, and says why.
TEST(PlainConsole, AnEndlessLineOrANulEndsTheInput) {
    const std::size_t longest = FieldReader::longestLine;
    const std::string full(longest, '1');
    const struct {
        std::string script;
        std::string reads;
        std::vector<std::string> expected;
        const char* problem;
    } cases[] = {
        {full + "\n", "l", {"line " + full}, ""},
        {full + "\r\n", "l", {"line " + full}, ""},
        {full + "1\n", "l", {"end"}, "line 1 is longer than 65536 characters"},
        {"150\n" + full + "1", "ll", {"line 150", "end"}, "line 2 is longer than 65536 characters"},
        {std::string(longest + 1, 'X'), std::string(longest + 1, 'k'),
         [&] {
             std::vector<std::string> keys(longest, "key X");
             keys.push_back("end");
             return keys;
         }(),
         "line 1 is longer than 65536 characters"},
        {std::string("150\n1\0\n", 7), "ll", {"line 150", "end"}, "line 2 holds a NUL byte"},
        {std::string("\0", 1), "k", {"end"}, "line 1 holds a NUL byte"},
    };
    for (const auto& c : cases) {
        const Reading reading = readScript(c.script, c.reads);
        EXPECT_EQ(reading.reads, c.expected) << c.problem;
        if (*c.problem == '\0') {
            EXPECT_EQ(reading.problem, "");
        } else {
            EXPECT_NE(reading.problem.find(c.problem), std::string::npos) << reading.problem;
            EXPECT_TRUE(reading.problem.starts_with("the answers on standard input stop short: ")) << reading.problem;
        }
    }
}

}  // namespace
}  // namespace zorcast

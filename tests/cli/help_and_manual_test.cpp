#include "cli/help_text.h"
#include "app/option_table.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace zorcast {
namespace {

const auto& commands = allCommands;

std::set<std::string> tableOptions(Command command) {
    std::set<std::string> names;
    for (const OptionRow& row : optionTable()) {
        if ((row.commands & commandBit(command)) != 0) names.insert(row.name);
    }
    return names;
}

// The option names that begin the lines of a help text ("  --flux N ...").
std::set<std::string> helpOptions(const std::string& help) {
    std::set<std::string> names;
    for (std::size_t at = help.find("\n  --"); at != std::string::npos; at = help.find("\n  --", at + 1)) {
        const std::size_t start = at + 5;
        names.insert(help.substr(start, help.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", start) - start));
    }
    names.erase("help");
    return names;
}

// The option names a stretch of the manual page mentions, as roff writes
// them: \-\-a\-index.
std::set<std::string> manualOptions(const std::string& text) {
    std::set<std::string> names;
    const std::string dash = "\\-";
    for (std::size_t at = text.find(dash + dash); at != std::string::npos; at = text.find(dash + dash, at + 1)) {
        std::string name;
        std::size_t i = at + 4;
        while (i < text.size()) {
            if (std::islower(static_cast<unsigned char>(text[i]))) {
                name += text[i++];
            } else if (text.compare(i, 2, dash) == 0 && !name.empty()) {
                name += '-';
                i += 2;
            } else {
                break;
            }
        }
        names.insert(name);
        at = i - 1;
    }
    names.erase("help");
    return names;
}

TEST(Help, EachCommandListsExactlyTheOptionsItTakes) {
    std::set<std::string> texts;
    for (const Command command : commands) {
        const std::string help = commandHelpText(command);
        EXPECT_EQ(helpOptions(help), tableOptions(command)) << commandName(command);
        EXPECT_TRUE(help.starts_with(std::string("zorcast ") + commandName(command) + " - ")) << help;
        texts.insert(help);
        for (std::size_t start = 0, end; start < help.size(); start = end + 1) {
            end = help.find('\n', start);
            EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
        }
    }
    texts.insert(helpText());
    EXPECT_EQ(texts.size(), std::size(commands) + 1);
}

// The manual page names, for every command, the options that command takes
// by the option table, and describes every option of the table.
TEST(Manual, NamesWhatEachCommandTakes) {
    const std::string page = testing::ScratchFolder::readFile(std::string(ZORCAST_TEST_DATA) + "/../../zorcast.1");
    ASSERT_FALSE(page.empty());
    for (const Command command : commands) {
        const std::string heading = std::string(".SS zorcast ") + commandName(command) + "\n";
        const std::size_t start = page.find(heading);
        ASSERT_NE(start, std::string::npos) << heading;
        const std::size_t end = page.find("\n.S", start + heading.size());
        EXPECT_EQ(manualOptions(page.substr(start, end - start)), tableOptions(command)) << commandName(command);
    }
    const std::size_t options = page.find(".SH OPTIONS");
    ASSERT_NE(options, std::string::npos);
    const std::string described = page.substr(options, page.find("\n.SH ", options + 1) - options);
    const std::set<std::string> mentioned = manualOptions(described);
    for (const OptionRow& row : optionTable()) EXPECT_TRUE(mentioned.contains(row.name)) << row.name;
}

// Each section heading of the manual page stands once.
TEST(Manual, HasEachSectionOnce) {
    const std::string page = testing::ScratchFolder::readFile(std::string(ZORCAST_TEST_DATA) + "/../../zorcast.1");
    ASSERT_FALSE(page.empty());
    std::set<std::string> seen;
    for (std::size_t at = 0; (at = page.find("\n.SH ", at)) != std::string::npos; ++at) {
        const std::string heading = page.substr(at + 1, page.find('\n', at + 1) - at - 1);
        EXPECT_TRUE(seen.insert(heading).second) << heading;
    }
    EXPECT_TRUE(seen.contains(".SH EXIT STATUS"));
}

}  // namespace
}  // namespace zorcast

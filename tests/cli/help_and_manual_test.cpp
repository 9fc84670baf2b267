#include "cli/help_text.h"
#include "cli/option_table.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace zorcast {
namespace {

constexpr Command commands[] = {Command::Forecast, Command::Report, Command::Map, Command::Outlook, Command::Serve};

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
    const std::regex line("(^|\n)  --([a-z-]+)");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), line); it != std::sregex_iterator(); ++it) {
        names.insert((*it)[2]);
    }
    names.erase("help");
    return names;
}

// The option names a stretch of the manual page mentions (\-\-a\-index).
std::set<std::string> manualOptions(const std::string& text) {
    std::set<std::string> names;
    const std::regex option(R"(\\-\\-((?:[a-z]|\\-)+))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) {
        names.insert(std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-"));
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

}  // namespace
}  // namespace zorcast

/*
 * Checks the command line parser of the runner from both sides: the usage text it prints and the
 * arguments it accepts or refuses. Parse takes the arguments, a text to fill with the reason for a
 * failure and optionally a set of defaults, and returns the options or nothing. The usage text is
 * read back and fed to the parser, so help and parser cannot drift apart unnoticed. The other
 * tests are tables of arguments with a condition on the result or the exact error text.
 */
#include "Brantel/Runner/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Brantel::Runner::CommandLine;

// Each line of the usage text names an option the parser takes, with a value where the line shows
// one, and the option changes what the program does.
TEST(CommandLine, EveryOptionInTheUsageTextParsesAndTakesEffect)
{
    // Maps each placeholder in the usage text to a value to try. A new placeholder needs an entry
    // here, or its option is parsed without a value. The values must also differ from the
    // defaults: the seed is 1 by default, so N is 7.
    const std::map<std::string, std::string> samples = {{"NAME", "Car"},    {"N", "7"},         {"FILE", "out.json"},
                                                        {"DIR", "folder"},  {"SECONDS", "2.5"}, {"WxH", "720x1280"},
                                                        {"FRAMES", "10,20"}};
    std::istringstream usage(CommandLine::Usage("colour-toy", "Splash"));
    std::string line;
    // Takes the heading off first, so the loop sees only option lines.
    ASSERT_TRUE(std::getline(usage, line));
    EXPECT_EQ(line, "usage: colour-toy [options]");
    std::vector<std::string> listed;
    while (std::getline(usage, line)) {
        std::istringstream words(line);
        std::string name, placeholder;
        // For an option without a value the second word is the start of its help text. The line
        // for --help gives "show", which is not in samples, so no value is added.
        words >> name >> placeholder;
        listed.push_back(name);
        std::vector<std::string> args{name};
        if (const auto sample = samples.find(placeholder); sample != samples.end())
            args.push_back(sample->second);
        std::string error;
        // Each option is parsed alone, so the rules against combining options do not come into
        // play.
        const std::optional<CommandLine> parsed = CommandLine::Parse(args, error);
        ASSERT_TRUE(parsed) << line << ": " << error;
        EXPECT_FALSE(*parsed == CommandLine{}) << line << ": parsed but changed nothing";
    }
    std::vector<std::string> table;
    for (const CommandLine::Option& option : CommandLine::Options())
        table.emplace_back(option.name);
    // Compares the order as well as the names, so the usage text has to follow the option table
    // line by line.
    EXPECT_EQ(listed, table);
}

TEST(CommandLine, UsageTextLinesUpItsHelpColumn)
{
    const std::string usage = CommandLine::Usage("colour-toy", "Splash");
    // The help starts 21 characters after the option name begins. "--ad-latency SECONDS" has 20
    // and just fits with one space, while "--ad-auto-close SECONDS" has 23, runs past the column
    // and is followed by two spaces.
    EXPECT_NE(usage.find("\n  --help               show this text\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("\n  --scene NAME         first scene (default Splash)\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("\n  --ad-latency SECONDS time a test advert takes to load (default 0.5)\n"),
              std::string::npos)
        << usage;
    EXPECT_NE(
        usage.find("\n  --ad-auto-close SECONDS  a shown full-screen test advert closes itself after this time\n"),
        std::string::npos)
        << usage;
}

TEST(CommandLine, ValuesLandInTheirOptions)
{
    struct Case {
        std::vector<std::string> args;
        std::function<bool(const CommandLine&)> holds;
    };
    // When an option is repeated the last value wins, so Menu gives way to Car. A frame count of 0
    // is a real value and differs from leaving --frames out. --ad-auto-close takes a negative
    // number, which --ad-latency refuses in the next test.
    const std::vector<Case> cases = {
        {{}, [](const CommandLine& c) { return c.scene == "Splash" && !c.frames && c.seed == 1 && !c.help; }},
        {{"-h"}, [](const CommandLine& c) { return c.help; }},
        {{"--scene", "Menu", "--scene", "Car"}, [](const CommandLine& c) { return c.scene == "Car"; }},
        {{"--frames", "0"}, [](const CommandLine& c) { return c.frames == 0; }},
        {{"--seed", "4294967295"}, [](const CommandLine& c) { return c.seed == 4294967295u; }},
        {{"--ad-latency", "0", "--ad-auto-close", "-1.5"},
         [](const CommandLine& c) { return c.adLatency == 0.0f && c.adAutoClose == -1.5f; }},
        {{"--memory-at", "100000,10000,10000"},
         [](const CommandLine& c) {
             // The frames come out sorted and without repeats: 100000,10000,10000 becomes 10000
             // and 100000.
             return c.memoryAt == std::vector<int32_t>{10000, 100000};
         }},
        {{"--memory-at", "5"}, [](const CommandLine& c) { return c.memoryAt == std::vector<int32_t>{5}; }},
        {{"--headless", "--input", "a.json", "--dump", "d.json", "--data-dir", "data", "--resources", "res"},
         [](const CommandLine& c) {
             return c.headless && c.inputScript == "a.json" && c.dump == "d.json" && c.dataDir == "data" &&
                    c.resources == "res";
         }},
    };
    for (const Case& c : cases) {
        std::string error;
        CommandLine defaults;
        // Parse starts from these defaults and changes only what the arguments name, so the row
        // without arguments still has Splash as its scene.
        defaults.scene = "Splash";
        const std::optional<CommandLine> parsed = CommandLine::Parse(c.args, error, defaults);
        ASSERT_TRUE(parsed) << testing::PrintToString(c.args) << ": " << error;
        EXPECT_TRUE(c.holds(*parsed)) << testing::PrintToString(c.args);
    }
}

TEST(CommandLine, BadCommandLinesAreRefusedWithTheReason)
{
    // A missing value and an empty one give different texts. 4294967296 is one more than the
    // largest 32-bit seed, "2x" fails because of what follows the digit, and "10," because of the
    // empty entry after the comma. The last rows combine options that are refused only together.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--scene", ""}, "--scene needs a scene name, not an empty text"},
        {{"--frames", "-3"}, "--frames needs a whole number of at least 0, not '-3'"},
        {{"--frames", "2x"}, "--frames needs a whole number of at least 0, not '2x'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--ad-latency", "-1"}, "--ad-latency needs a number of seconds of at least 0, not '-1'"},
        {{"--ad-auto-close", "inf"}, "--ad-auto-close needs a number of seconds, not 'inf'"},
        {{"--ad-auto-close"}, "--ad-auto-close needs a number of seconds"},
        {{"--memory-at", "0"}, "--memory-at needs frame numbers of at least 1 such as 10000,100000, not '0'"},
        {{"--memory-at", "10,"}, "--memory-at needs frame numbers of at least 1 such as 10000,100000, not '10,'"},
        {{"--memory-at", "10,,20"}, "--memory-at needs frame numbers of at least 1 such as 10000,100000, not '10,,20'"},
        {{"--memory-at", "ten"}, "--memory-at needs frame numbers of at least 1 such as 10000,100000, not 'ten'"},
        {{"--headless", "--screenshot", "a.png"},
         "--screenshot needs the windowed renderer; it cannot be combined with --headless"},
        {{"--headless", "--record", "a.json"},
         "--record records the window's devices; it cannot be combined with --headless"},
        {{"--record", "a.json", "--input", "b.json"},
         "--record records the window's devices; it cannot be combined with --input"},
    };
    for (const auto& [args, expected] : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << testing::PrintToString(args);
        EXPECT_EQ(error, expected) << testing::PrintToString(args);
    }
}

} // namespace

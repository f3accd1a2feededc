/*
 * Turns a program's arguments into a CommandLine, and builds the usage text from the same option
 * table. Parse looks up each argument in the table, takes the following argument as its value if
 * the entry has a placeholder, and calls the entry's apply function. Those functions share one
 * signature: they store into the CommandLine and return true, or fill in the error and return
 * false, which ends the parse. Combinations of options are checked only after the loop, once all
 * values are known.
 */
#include "Brantel/Runner/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace Brantel::Runner {

namespace {

using Option = CommandLine::Option;

// Accepts the text only if the number uses up all of it, so "12x", " 5" and "+5" fail, as does a
// value too large for T. On failure `value` may already have changed ("12x" leaves 12), so use it
// only after a true result.
template <class T>
bool ParseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// The field is a template argument, so each switch gets its own function that fits the plain Apply
// pointer. It can only turn a field on: a switch already true in the defaults cannot be turned off
// by an argument.
template <bool CommandLine::*Field>
bool Switch(const Option&, const std::string&, CommandLine& into, std::string&)
{
    into.*Field = true;
    return true;
}

template <std::string CommandLine::*Field>
bool Text(const Option& option, const std::string& value, CommandLine& into, std::string& error)
{
    // An empty string in these fields means the option was not given, and Parse tests
    // `screenshot`, `record` and `inputScript` that way, so an empty value must not be stored.
    if (value.empty()) {
        error = fmt::format("{} needs {}, not an empty text", option.name, option.valueDescription);
        return false;
    }
    into.*Field = value;
    return true;
}

// Not an Apply function itself: the callers choose the field and add their own range check.
// Negative numbers pass here.
bool Seconds(const Option& option, const std::string& value, float& out, std::string& error)
{
    // from_chars also reads "inf" and "nan", which the isfinite test turns away.
    if (!ParseNumber(value, out) || !std::isfinite(out)) {
        error = fmt::format("{} needs a number of seconds, not '{}'", option.name, value);
        return false;
    }
    return true;
}

// Because the field is optional, "--frames 0" is stored as 0 and stays distinct from no limit at
// all.
bool Frames(const Option&, const std::string& value, CommandLine& into, std::string& error)
{
    int32_t frames = 0;
    if (!ParseNumber(value, frames) || frames < 0) {
        error = fmt::format("--frames needs a whole number of at least 0, not '{}'", value);
        return false;
    }
    into.frames = frames;
    return true;
}

bool Seed(const Option&, const std::string& value, CommandLine& into, std::string& error)
{
    // The unsigned 32-bit type enforces the range: both "-1" and "4294967296" fail to parse.
    if (!ParseNumber(value, into.seed)) {
        error = fmt::format("--seed needs a whole number from 0 to 4294967295, not '{}'", value);
        return false;
    }
    return true;
}

// Reads a comma-separated list in any order, with repeats allowed: "300,100,300" becomes 100, 300.
bool MemoryAt(const Option&, const std::string& value, CommandLine& into, std::string& error)
{
    std::vector<int32_t> frames;
    size_t at = 0;
    while (true) {
        const size_t comma = value.find(',', at);
        int32_t frame = 0;
        // Without a further comma, `comma` is npos and the huge count makes substr stop at the end
        // of the text. Empty pieces, as in "100,,200" or "100,", fail to parse and reject the
        // whole list.
        if (!ParseNumber(value.substr(at, comma - at), frame) || frame < 1) {
            error = fmt::format("--memory-at needs frame numbers of at least 1 such as 10000,100000, not '{}'", value);
            return false;
        }
        frames.push_back(frame);
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    // unique removes only neighbouring equals, so the sort has to come first; it also gives the
    // ascending order that the field promises.
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    // Replaces the list from the defaults or from an earlier --memory-at instead of adding to it.
    into.memoryAt = std::move(frames);
    return true;
}

bool AdLatency(const Option& option, const std::string& value, CommandLine& into, std::string& error)
{
    if (!Seconds(option, value, into.adLatency, error))
        return false;
    // The field already holds the negative number at this point, but Parse drops its working copy
    // when this returns false.
    if (into.adLatency < 0) {
        error = fmt::format("--ad-latency needs a number of seconds of at least 0, not '{}'", value);
        return false;
    }
    return true;
}

bool AdAutoClose(const Option& option, const std::string& value, CommandLine& into, std::string& error)
{
    return Seconds(option, value, into.adAutoClose, error);
}

bool Window(const Option&, const std::string& value, CommandLine& into, std::string& error)
{
    const size_t x = value.find('x');
    int32_t width = 0;
    int32_t height = 0;
    // The npos test must come first, as x + 1 would wrap to 0. For "720x1280" x is 3, giving 720
    // and 1280; "720x1280x2" fails because "1280x2" is not a whole number.
    if (x == std::string::npos || !ParseNumber(value.substr(0, x), width) ||
        !ParseNumber(value.substr(x + 1), height) || width < 64 || height < 64 || width > 16384 || height > 16384) {
        error = fmt::format("--window needs a size from 64x64 to 16384x16384 such as 720x1280, not '{}'", value);
        return false;
    }
    into.windowWidth = width;
    into.windowHeight = height;
    return true;
}

// Entries are positional: name, alias, placeholder, value description, help, apply. An empty
// placeholder marks a switch, and Parse then takes no value. Some apply functions spell out their
// option's name in their messages, so a rename has to change both places.
constexpr std::array kOptions{
    Option{"--help", "-h", "", "", "show this text", &Switch<&CommandLine::help>},
    Option{"--scene", "", "NAME", "a scene name", "first scene", &Text<&CommandLine::scene>},
    Option{"--headless", "", "", "", "no window: null renderer and audio", &Switch<&CommandLine::headless>},
    Option{"--frames", "", "N", "a number of frames", "quit after N frames", &Frames},
    Option{"--input", "", "FILE", "a file", "play a scripted input file instead of the devices",
           &Text<&CommandLine::inputScript>},
    Option{"--record", "", "FILE", "a file", "write the player's input as an input script at exit (windowed only)",
           &Text<&CommandLine::record>},
    Option{"--screenshot", "", "FILE", "a file", "write a PNG of the last frame at exit (windowed only)",
           &Text<&CommandLine::screenshot>},
    Option{"--dump", "", "FILE", "a file", "write the game state as JSON at exit", &Text<&CommandLine::dump>},
    Option{"--data-dir", "", "DIR", "a folder", "keep preferences in DIR", &Text<&CommandLine::dataDir>},
    Option{"--resources", "", "DIR", "a folder", "read the game's resources from DIR", &Text<&CommandLine::resources>},
    Option{"--seed", "", "N", "a number", "seed of the random numbers (default 1)", &Seed},
    Option{"--memory-at", "", "FRAMES", "frame numbers", "print the memory figures after these frames (10000,100000)",
           &MemoryAt},
    Option{"--ad-latency", "", "SECONDS", "a number of seconds", "time a test advert takes to load (default 0.5)",
           &AdLatency},
    Option{"--ad-fail", "", "", "", "every test advert fails to load", &Switch<&CommandLine::adFail>},
    Option{"--ad-auto-close", "", "SECONDS", "a number of seconds",
           "a shown full-screen test advert closes itself after this time", &AdAutoClose},
    Option{"--window", "", "WxH", "a size such as 720x1280",
           "size of the game window (default 1280x720; headless: of the screen)", &Window},
};

const Option* Find(const std::string& arg)
{
    const auto it = std::find_if(kOptions.begin(), kOptions.end(), [&arg](const Option& o) {
        // Without the test for an empty alias, an empty argument would match the first entry that
        // has none. Matching is exact, so "--seed=5" is an unknown option.
        return arg == o.name || (!o.alias.empty() && arg == o.alias);
    });
    return it == kOptions.end() ? nullptr : &*it;
}

} // namespace

std::span<const CommandLine::Option> CommandLine::Options() { return kOptions; }

std::string CommandLine::Usage(std::string_view program, std::string_view firstScene)
{
    // Help texts line up in one column; an option too long for it keeps two spaces before its text.
    constexpr size_t kColumn = 21;
    std::string out = fmt::format("usage: {} [options]\n", program);
    for (const Option& option : kOptions) {
        std::string left(option.name);
        if (!option.placeholder.empty())
            left += fmt::format(" {}", option.placeholder);
        // "--scene NAME" has 12 characters and gets 9 spaces to reach column 21; "--ad-auto-close
        // SECONDS" has 23 and gets 2.
        left.append(left.size() < kColumn ? kColumn - left.size() : 2, ' ');
        out += fmt::format("  {}{}", left, option.help);
        // The table is shared by all games, so the one help text that depends on the game is
        // completed here.
        if (option.name == "--scene" && !firstScene.empty())
            out += fmt::format(" (default {})", firstScene);
        out += '\n';
    }
    return out;
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error)
{
    return Parse(args, error, CommandLine{});
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error,
                                              const CommandLine& defaults)
{
    // Works on a copy, so a failed parse hands back no half-filled result. `error` is written only
    // on failure and not cleared on success; test the returned optional instead.
    CommandLine options = defaults;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Option* option = Find(arg);
        if (!option) {
            error = fmt::format("unknown option '{}'", arg);
            return std::nullopt;
        }
        std::string value;
        if (!option->placeholder.empty()) {
            if (i + 1 >= args.size()) {
                error = fmt::format("{} needs {}", arg, option->valueDescription);
                return std::nullopt;
            }
            // The next argument is taken as the value even when it starts with a dash, which is
            // what lets "--ad-auto-close -1" work. The increment keeps the loop from reading it as
            // an option.
            value = args[++i];
        }
        // Options apply from left to right, so a repeated option with a value ends up with its
        // last one.
        if (!option->apply(*option, value, options, error))
            return std::nullopt;
    }
    // Checking after the loop makes the order of the arguments irrelevant, and values that came
    // from `defaults` count as well.
    if (options.headless && !options.screenshot.empty()) {
        error = "--screenshot needs the windowed renderer; it cannot be combined with --headless";
        return std::nullopt;
    }
    // When both --headless and --input are present, the message names --headless.
    if (!options.record.empty() && (options.headless || !options.inputScript.empty())) {
        error = fmt::format("--record records the window's devices; it cannot be combined with {}",
                            options.headless ? "--headless" : "--input");
        return std::nullopt;
    }
    return options;
}

} // namespace Brantel::Runner

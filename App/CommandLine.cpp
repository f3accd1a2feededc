/*
 * Turns the argument list into a CommandLine value in one pass from left to right. Options with a
 * value fetch it through small lambdas, which move the loop index past it and write the error text
 * when it is missing or malformed. The first problem ends the pass with an empty result. Fields
 * that no option touches keep the defaults of the header, and a repeated option overwrites its
 * earlier value.
 */
#include "App/CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Succeeds only when the whole text is one number that fits T: "12" passes, while "12x", " 12" and
// an empty text fail. value can be written even on failure, as "12x" stores 12, so callers must go
// by the result.
template <class T>
bool ParseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

} // namespace

// The defaults quoted here are plain text, so a default changed in the header must be changed here
// as well.
std::string CommandLine::Usage()
{
    return "usage: colour-toy [options]\n"
           "  --help               show this text\n"
           "  --scene NAME         first scene (default Splash)\n"
           "  --headless           no window: null renderer and audio\n"
           "  --frames N           quit after N frames\n"
           "  --input FILE         play a scripted input file instead of the devices\n"
           "  --screenshot FILE    write a PNG of the last frame at exit (windowed only)\n"
           "  --dump FILE          write the game state as JSON at exit\n"
           "  --data-dir DIR       keep preferences in DIR\n"
           "  --resources DIR      read the game's resources from DIR\n"
           "  --seed N             seed of the random numbers (default 1)\n"
           "  --ad-latency SECONDS time a test advert takes to load (default 0.5)\n"
           "  --ad-fail            every test advert fails to load\n"
           "  --ad-auto-close SECONDS  a shown full-screen test advert closes itself after this time\n"
           "  --window WxH         size of the game window (default 1280x720; headless: of the screen)\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error)
{
    CommandLine options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes whatever follows the option, even text that looks like another option: "--scene
        // --headless" asks for a scene called "--headless".
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = fmt::format("{} needs {}", arg, what);
                return nullptr;
            }
            // arg was bound before this step, so later messages still name the option and not its
            // value.
            return &args[++i];
        };
        auto seconds = [&](float& out) {
            const std::string* text = value("a number of seconds");
            if (!text)
                return false;
            // from_chars reads "inf" and "nan" as valid floats, hence the extra test. Negative
            // numbers pass, and a caller that cannot use them has to check.
            if (!ParseNumber(*text, out) || !std::isfinite(out)) {
                error = fmt::format("{} needs a number of seconds, not '{}'", arg, *text);
                return false;
            }
            return true;
        };
        auto text = [&](std::string& out, const char* what) {
            const std::string* v = value(what);
            if (!v)
                return false;
            // For the file and folder options an empty value would look the same as an option that
            // was not given.
            if (v->empty()) {
                error = fmt::format("{} needs {}, not an empty text", arg, what);
                return false;
            }
            out = *v;
            return true;
        };

        // Parsing goes on after this, so a bad option later in the list still gives an error
        // instead of the help.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--ad-fail") {
            options.adFail = true;
        } else if (arg == "--scene") {
            if (!text(options.scene, "a scene name"))
                return std::nullopt;
        } else if (arg == "--input") {
            if (!text(options.inputScript, "a file"))
                return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!text(options.screenshot, "a file"))
                return std::nullopt;
        } else if (arg == "--dump") {
            if (!text(options.dump, "a file"))
                return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!text(options.dataDir, "a folder"))
                return std::nullopt;
        } else if (arg == "--resources") {
            if (!text(options.resources, "a folder"))
                return std::nullopt;
        } else if (arg == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v)
                return std::nullopt;
            // Read into a plain integer first because options.frames is optional; 0 is accepted
            // and differs from no limit.
            int32_t frames = 0;
            if (!ParseNumber(*v, frames) || frames < 0) {
                error = fmt::format("--frames needs a whole number of at least 0, not '{}'", *v);
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seed") {
            const std::string* v = value("a number");
            if (!v)
                return std::nullopt;
            // The unsigned type of seed sets the range: a minus sign or a number above 4294967295
            // does not parse.
            if (!ParseNumber(*v, options.seed)) {
                error = fmt::format("--seed needs a whole number from 0 to 4294967295, not '{}'", *v);
                return std::nullopt;
            }
        } else if (arg == "--ad-latency") {
            if (!seconds(options.adLatency))
                return std::nullopt;
            // seconds has moved i on, so args[i] is now the value and no longer the option.
            if (options.adLatency < 0) {
                error = fmt::format("--ad-latency needs a number of seconds of at least 0, not '{}'", args[i]);
                return std::nullopt;
            }
        } else if (arg == "--window") {
            const std::string* v = value("a size such as 720x1280");
            if (!v)
                return std::nullopt;
            // "720x1280" splits at position 3 into 720 and 1280. A second x stays in the right
            // half and makes it fail to parse, and the fields are set only once both halves have
            // passed.
            const size_t x = v->find('x');
            int32_t w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) ||
                w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = fmt::format("--window needs a size from 64x64 to 16384x16384 such as 720x1280, not '{}'", *v);
                return std::nullopt;
            }
            options.windowWidth = w;
            options.windowHeight = h;
        } else if (arg == "--ad-auto-close") {
            // No sign check here: a negative time is valid and means that only the player closes
            // the advert.
            if (!seconds(options.adAutoClose))
                return std::nullopt;
        } else {
            error = fmt::format("unknown option '{}'", arg);
            return std::nullopt;
        }
    }
    // Tested after the loop so that the order of the two options does not matter.
    if (options.headless && !options.screenshot.empty()) {
        error = "--screenshot needs the windowed renderer; it cannot be combined with --headless";
        return std::nullopt;
    }
    return options;
}

/*
 * Holds the application's and the screen's facts in one shared state record and passes quit and
 * pause requests on to the current runtime. Most accessors read or write that record directly. The
 * data path and the language are worked out from the environment on each call unless an override
 * is stored, and an address to open is checked and recorded before any process is started.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Runtime.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

// POSIX leaves this declaration to the program; OpenURL passes it on so that the opener inherits
// our environment.
extern char** environ;

namespace Engine {
namespace {

struct AppState {
#ifdef NDEBUG
    bool debugBuild = false;
#else
    bool debugBuild = true;
#endif
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string productName = "colour-toy";
    // Empty here, and in systemLanguage below, means no override: the getter then asks the
    // environment.
    std::string persistentDataPath;
    std::string systemLanguage;
    std::vector<std::string> openedUrls;
    Event<bool> pauseChanged;
    Event<> quitting;
    // Until SetHeadless(false) is called, OpenURL records addresses without starting a process.
    bool headless = true;
    bool runInBackground = false;
    int32_t screenWidth = 1280;
    int32_t screenHeight = 720;
    float dpi = 0;
    // Set by SetOrientation; from then on SetSize leaves the orientation alone.
    bool orientationSet = false;
    DeviceOrientation orientation = DeviceOrientation::LandscapeLeft;
};

AppState& AppStateOf()
{
    static ProcessState<AppState> state;
    return *state;
}

std::string ToLower(std::string_view s)
{
    std::string out(s);
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char above 0x7f can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

void Application::Quit()
{
    // With no current runtime the request is dropped, and quitRequested and isPaused answer false.
    if (Runtime* rt = Runtime::Current())
        rt->RequestQuit();
}
bool Application::quitRequested() { return Runtime::Current() && Runtime::Current()->quitRequested(); }

void Application::RaisePause(bool paused)
{
    if (Runtime* rt = Runtime::Current())
        rt->RaisePause(paused);
}
void Application::RaiseQuit()
{
    if (Runtime* rt = Runtime::Current())
        rt->RaiseQuit();
}
bool Application::isPaused() { return Runtime::Current() && Runtime::Current()->paused(); }
Event<bool>& Application::pauseChanged() { return AppStateOf().pauseChanged; }
Event<>& Application::quitting() { return AppStateOf().quitting; }

bool Application::isDebugBuild() { return AppStateOf().debugBuild; }
void Application::SetDebugBuild(bool debug) { AppStateOf().debugBuild = debug; }
bool Application::runInBackground() { return AppStateOf().runInBackground; }
void Application::SetRunInBackground(bool run) { AppStateOf().runInBackground = run; }
RuntimePlatform Application::platform() { return AppStateOf().platform; }
void Application::SetPlatform(RuntimePlatform platform) { AppStateOf().platform = platform; }
const std::string& Application::productName() { return AppStateOf().productName; }
void Application::SetProductName(std::string name) { AppStateOf().productName = std::move(name); }

// The first of these wins: the override, XDG_DATA_HOME, HOME, then a folder relative to the
// working directory. Empty variables count as unset. The product name is read on each call, so
// changing it moves every path but an overridden one.
std::string Application::persistentDataPath()
{
    const AppState& s = AppStateOf();
    if (!s.persistentDataPath.empty())
        return s.persistentDataPath;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + s.productName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + s.productName;
    return "./" + s.productName + "-data";
}

void Application::SetPersistentDataPath(std::string path) { AppStateOf().persistentDataPath = std::move(path); }

std::string Application::LanguageFromLocale(std::string_view locale)
{
    static const std::pair<const char*, const char*> kByCode[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},      {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},    {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
        {"he", "Hebrew"},     {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
        {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},
        {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
        {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"},
        {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
        {"ms", "Malay"},
    };
    std::string l = ToLower(locale);
    // Drops the encoding and the modifier, so "fr_FR.UTF-8" becomes "fr_fr". It must come before
    // the test for "c", or "C.UTF-8" would not be recognised as the untranslated locale.
    if (const size_t dot = l.find_first_of(".@"); dot != std::string::npos)
        l.resize(dot);
    std::replace(l.begin(), l.end(), '-', '_');
    if (l.empty() || l == "c" || l == "posix")
        return "Unknown";
    // Without an underscore, find gives npos and substr keeps the whole string: "de" stays "de",
    // while "pt-BR" has become "pt_br" and gives "pt".
    const std::string code = l.substr(0, l.find('_'));
    if (code == "zh") {
        // The script decides when given ("zh_Hant", "zh_Hans_HK"), else the region does.
        std::vector<std::string> parts;
        // Splits what follows "zh_", starting at index 3. For "zh_hant_tw" (10 characters) the
        // parts are 3 to 7, "hant", and 8 to 10, "tw"; start is then 11 and the loop ends.
        // Clamping end to the size handles the last part, which has no underscore after it.
        for (size_t start = 3; start < l.size() + 1 && l.size() > 2;) {
            const size_t end = std::min(l.find('_', start), l.size());
            parts.push_back(l.substr(start, end - start));
            start = end + 1;
        }
        // All parts are searched for a script before any is tried as a region, so "zh_hans_hk" is
        // simplified although "hk" alone means traditional.
        for (const std::string& part : parts) {
            if (part == "hant")
                return "ChineseTraditional";
            if (part == "hans")
                return "ChineseSimplified";
        }
        for (const std::string& part : parts)
            if (part == "tw" || part == "hk" || part == "mo")
                return "ChineseTraditional";
        // A bare "zh" stays plain "Chinese"; any other region, such as "zh_cn", counts as
        // simplified.
        return parts.empty() ? "Chinese" : "ChineseSimplified";
    }
    for (const auto& [c, name] : kByCode)
        if (code == c)
            return name;
    return "Unknown";
}

std::string Application::systemLanguage()
{
    const AppState& s = AppStateOf();
    if (!s.systemLanguage.empty())
        return s.systemLanguage;
    // As the C library decides the messages language: the first set of LC_ALL, LC_MESSAGES, LANG
    // gives the locale; under a real locale the LANGUAGE list may refine it, under "C" it may not.
    std::string locale;
    // Only the first non-empty variable counts, even when it names no language: LC_ALL=C with
    // LANG=fr_FR gives "Unknown".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            locale = v;
            break;
        }
    const std::string fromLocale = LanguageFromLocale(locale);
    if (fromLocale == "Unknown")
        return fromLocale;
    if (const char* language = std::getenv("LANGUAGE"); language && *language) {
        std::string_view list(language);
        // LANGUAGE is a colon-separated list in order of preference. Entries that are empty or not
        // in the table are skipped, so "xx:fr:de" gives "French"; if none is known, the locale's
        // own language is returned.
        while (!list.empty()) {
            const size_t colon = list.find(':');
            const std::string name = LanguageFromLocale(list.substr(0, colon));
            if (name != "Unknown")
                return name;
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
    }
    return fromLocale;
}

void Application::SetSystemLanguage(std::string language) { AppStateOf().systemLanguage = std::move(language); }

bool Application::OpenURL(std::string_view url)
{
    // The scheme is case-insensitive; something must follow it; no control characters or spaces
    // (the opener receives the address as one argument, but a space would still make it ambiguous).
    const std::string lower = ToLower(url.substr(0, std::min<size_t>(url.size(), 8)));
    size_t schemeLength = 0;
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (lower.starts_with(scheme))
            schemeLength = std::char_traits<char>::length(scheme);
    // The cast matters where char is signed: bytes of 0x80 and above would be negative, pass the
    // <= 0x20 test and get UTF-8 addresses refused.
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (schemeLength == 0 || url.size() == schemeLength || !clean) {
        Log::Error(fmt::format("OpenURL refused '{}': only http, https and mailto addresses are opened", url));
        return false;
    }
    AppState& s = AppStateOf();
    // Recorded before the headless check and before the spawn, so the list holds every accepted
    // address, including one whose opener then fails to start. Refused addresses are not in it.
    s.openedUrls.emplace_back(url);
    if (s.headless)
        return true;
    // Openers that have finished are reaped here, so none lingers as a zombie. The list is not
    // part of the reset state: the processes outlive any one runtime.
    static std::vector<pid_t> openers;
    // With WNOHANG, waitpid returns 0 while the child still runs, which keeps it in the list. Its
    // pid (finished) or -1 (no such child to wait for) removes it.
    std::erase_if(openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    // Handed to the desktop's opener as one argument: no shell ever sees the address.
    const std::string target(url);
    // argv needs a null-terminated string, which a string_view does not promise, hence the copy in
    // target; it has to live until the spawn call returns.
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(target.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns an error number, not -1, on failure. Success means
    // only that the opener was started; its exit status is not looked at.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning(fmt::format("OpenURL: xdg-open could not be started for '{}'", url));
        return false;
    }
    openers.push_back(pid);
    return true;
}

const std::vector<std::string>& Application::openedURLs() { return AppStateOf().openedUrls; }
void Application::SetHeadless(bool headless) { AppStateOf().headless = headless; }
bool Application::headless() { return AppStateOf().headless; }

// --- Screen ----------------------------------------------------------------------------

int32_t Screen::width() { return AppStateOf().screenWidth; }
int32_t Screen::height() { return AppStateOf().screenHeight; }

void Screen::SetSize(int32_t width, int32_t height)
{
    AppState& s = AppStateOf();
    // Sizes are at least 1, so SetSize(0, -5) stores 1 by 1. A square screen counts as landscape.
    s.screenWidth = std::max(1, width);
    s.screenHeight = std::max(1, height);
    // On the desktop the orientation follows the window's aspect unless someone set it.
    if (!s.orientationSet)
        s.orientation =
            s.screenWidth >= s.screenHeight ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

float Screen::dpi() { return AppStateOf().dpi; }
void Screen::SetDpi(float dpi) { AppStateOf().dpi = dpi; }
DeviceOrientation Screen::orientation() { return AppStateOf().orientation; }

void Screen::SetOrientation(DeviceOrientation orientation)
{
    AppState& s = AppStateOf();
    // Nothing here clears this flag, so an explicit orientation outlasts later size changes.
    s.orientationSet = true;
    s.orientation = orientation;
}

} // namespace Engine

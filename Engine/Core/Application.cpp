#include "Engine/Core/Application.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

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
    std::string persistentDataPath;
    std::string systemLanguage;
    std::vector<std::string> openedUrls;
    bool headless = true;
    int32_t screenWidth = 1280;
    int32_t screenHeight = 720;
    float dpi = 0;
    bool orientationSet = false;
    DeviceOrientation orientation = DeviceOrientation::LandscapeLeft;
};

AppState& State()
{
    static AppState state;
    static const bool registered = (Runtime::RegisterReset([] { State() = AppState{}; }), true);
    (void)registered;
    return state;
}

std::string ToLower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

void Application::Quit()
{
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

bool Application::isDebugBuild() { return State().debugBuild; }
void Application::SetDebugBuild(bool debug) { State().debugBuild = debug; }
RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
const std::string& Application::productName() { return State().productName; }
void Application::SetProductName(std::string name) { State().productName = std::move(name); }

std::string Application::persistentDataPath()
{
    const AppState& s = State();
    if (!s.persistentDataPath.empty())
        return s.persistentDataPath;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + s.productName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + s.productName;
    return "./" + s.productName + "-data";
}

void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }

std::string Application::LanguageFromLocale(std::string_view locale)
{
    static const std::pair<const char*, const char*> kByCode[] = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
        {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
        {"nl", "Dutch"},     {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
        {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
        {"he", "Hebrew"},    {"iw", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
        {"lv", "Latvian"},   {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
        {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"},
        {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},
        {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
        {"ms", "Malay"},
    };
    std::string l = ToLower(locale);
    if (const size_t dot = l.find_first_of(".@"); dot != std::string::npos)
        l.resize(dot);
    std::replace(l.begin(), l.end(), '-', '_');
    if (l.empty() || l == "c" || l == "posix")
        return "Unknown";
    const std::string code = l.substr(0, l.find('_'));
    if (code == "zh") {
        const std::string region = l.size() > 3 ? l.substr(3) : "";
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
            return "ChineseTraditional";
        return region.empty() ? "Chinese" : "ChineseSimplified";
    }
    for (const auto& [c, name] : kByCode)
        if (code == c)
            return name;
    return "Unknown";
}

std::string Application::systemLanguage()
{
    const AppState& s = State();
    if (!s.systemLanguage.empty())
        return s.systemLanguage;
    // The usual precedence of the C library: LANGUAGE's first entry, LC_ALL, LC_MESSAGES, LANG.
    if (const char* language = std::getenv("LANGUAGE"); language && *language) {
        std::string first(language);
        first = first.substr(0, first.find(':'));
        const std::string name = LanguageFromLocale(first);
        if (name != "Unknown")
            return name;
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v)
            return LanguageFromLocale(v);
    return "Unknown";
}

void Application::SetSystemLanguage(std::string language) { State().systemLanguage = std::move(language); }

bool Application::OpenURL(std::string_view url)
{
    const std::string lower = ToLower(url.substr(0, std::min<size_t>(url.size(), 8)));
    const bool allowed = lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    if (!allowed || url.find_first_of("\r\n") != std::string_view::npos) {
        Log::Error(fmt::format("OpenURL refused '{}': only http, https and mailto addresses are opened", url));
        return false;
    }
    AppState& s = State();
    s.openedUrls.emplace_back(url);
    if (s.headless)
        return true;
    // Handed to the desktop's opener as one argument: no shell ever sees the address.
    const std::string target(url);
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(target.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning(fmt::format("OpenURL: xdg-open could not be started for '{}'", url));
        return false;
    }
    return true;
}

const std::vector<std::string>& Application::openedURLs() { return State().openedUrls; }
void Application::SetHeadless(bool headless) { State().headless = headless; }
bool Application::headless() { return State().headless; }

// --- Screen ----------------------------------------------------------------------------

int32_t Screen::width() { return State().screenWidth; }
int32_t Screen::height() { return State().screenHeight; }

void Screen::SetSize(int32_t width, int32_t height)
{
    AppState& s = State();
    s.screenWidth = std::max(1, width);
    s.screenHeight = std::max(1, height);
    // On the desktop the orientation follows the window's aspect unless someone set it.
    if (!s.orientationSet)
        s.orientation = s.screenWidth >= s.screenHeight ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
DeviceOrientation Screen::orientation() { return State().orientation; }

void Screen::SetOrientation(DeviceOrientation orientation)
{
    AppState& s = State();
    s.orientationSet = true;
    s.orientation = orientation;
}

} // namespace Engine

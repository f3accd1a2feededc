#pragma once
// The application and the screen, as the framework sees them: pause, resume and quit events
// (raised by the window back-end or by tests), platform facts, the persistent data folder,
// the system language, opening URLs, and the screen's size, density and orientation.

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class RuntimePlatform : int32_t {
    LinuxPlayer = 13,
    WindowsPlayer = 2,
    OSXPlayer = 1,
    IPhonePlayer = 8,
    Android = 11,
    WebGLPlayer = 17,
};

enum class DeviceOrientation : int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

class Application {
public:
    /// Asks the runtime to quit: OnApplicationQuit runs at the end of this frame, then the
    /// runtime reports quitRequested() and the main loop stops.
    static void Quit();
    static bool quitRequested();

    /// Raised by the window back-end (focus loss, minimise, restore) or by tests: calls
    /// OnApplicationPause(paused) on every awake behaviour, now.
    static void RaisePause(bool paused);
    /// Calls OnApplicationQuit on every awake behaviour, now (once per runtime).
    static void RaiseQuit();
    static bool isPaused();
    /// The game carries on while its window is unfocused or minimised: its time and music do not
    /// hold (runs with their own time, scripted or recorded). Pause events are raised all the same.
    static bool runInBackground();
    static void SetRunInBackground(bool run);
    /// For code that is not a behaviour: raised after the behaviours' OnApplicationPause (true on
    /// pause, false on resume) and after their OnApplicationQuit.
    static Event<bool>& pauseChanged();
    static Event<>& quitting();

    static bool isDebugBuild();
    static void SetDebugBuild(bool debug);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    static const std::string& productName();
    static void SetProductName(std::string name);

    /// XDG data folder of the game ($XDG_DATA_HOME/<product>, else ~/.local/share/<product>),
    /// unless overridden. Not created here; the users of the folder create it.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    /// The environment's language as an English name ("French"). "Unknown" when the environment
    /// names no language: unset, empty, "C" or "POSIX" (untranslated program text, so the game's
    /// own default language applies) or a language we do not know.
    static std::string systemLanguage();
    /// Overrides the language (tests, command line); empty restores the environment's.
    static void SetSystemLanguage(std::string language);
    /// Maps a locale string ("fr_FR.UTF-8", "de", "pt-BR") to an English language name.
    static std::string LanguageFromLocale(std::string_view locale);

    /// Opens http, https and mailto addresses, scheme in any case, with something after the
    /// scheme and no spaces or control characters (others are refused with an error and false).
    /// Headless runs record the address only; otherwise it is handed to xdg-open, no shell.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& openedURLs();
    static void SetHeadless(bool headless);
    static bool headless();
};

class Screen {
public:
    static int32_t width();
    static int32_t height();
    static void SetSize(int32_t width, int32_t height);
    /// Dots per inch; 0 when unknown.
    static float dpi();
    static void SetDpi(float dpi);
    static DeviceOrientation orientation();
    static void SetOrientation(DeviceOrientation orientation);
};

} // namespace Engine

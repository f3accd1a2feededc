/*
 * Takes a run from argument list to exit status in an order that matters. What can be refused from
 * the options alone is refused first, before a runtime exists; the runtime comes next, because the
 * load notice and the scene need it. Types, resource folders, presentation, input and clock are
 * then set up, so that the first scene load finds them in place. The frame loop steps with a fixed
 * time, and the files asked for are written after it, while the runtime still holds the final
 * state. Status 2 means that the frame loop was not reached, 1 that an output could not be
 * written.
 */
#include "Brantel/Runner/Runner.h"

#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/Runner/CommandLine.h"
#include "Brantel/Runner/MemoryReport.h"
#include "Brantel/Runner/SceneLoadNotice.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Audio/AudioBackendSelection.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputRecorder.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/GL/GLPresentation.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Services/Ads/MobileAds.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// A game built with the leak checker would fail every windowed run on what the system's desktop
// bus and GL stack keep until the process ends (they are loaded with the window back-end, and
// not ours to free). Defined here because every game's program goes through the runner.
extern "C" const char* __lsan_default_suppressions()
{
    // One pattern to a line. The leak checker drops a leak when a pattern matches part of a
    // function, source file or module name in its allocation stack, so "libgallium" also covers a
    // library file with a version in its name.
    return "leak:libdbus-1.so\nleak:libepoxy.so\nleak:_dri.so\nleak:libgallium\nleak:libGLX_mesa.so\nleak:libLLVM\n";
}
#endif

namespace Brantel::Runner {

namespace {

// Game time for one step, whatever the real time between frames: 600 steps that are not held make
// 10 seconds of game time on a fast or a slow machine.
constexpr float kFrameTime = 1.0f / 60.0f;

// Gives back the exit status as well, so that a caller can report and leave in one return
// statement.
int Fail(const GameDescription& game, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", game.program.c_str(), message.c_str());
    return 2;
}

// A variable that is set but empty counts as no display. This only looks at the environment;
// whether the window really opens is found out when the presentation is installed.
bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

int Run(const GameDescription& game, int argc, char** argv)
{
    std::string error;
    CommandLine defaults;
    defaults.scene = game.firstScene;
    const std::optional<CommandLine> parsed =
        CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error, defaults);
    // Built before the result is looked at, since both a parse error and the help option print it.
    const std::string usage = CommandLine::Usage(game.program, game.firstScene);
    if (!parsed) {
        std::fprintf(stderr, "%s: %s\n%s", game.program.c_str(), error.c_str(), usage.c_str());
        return 2;
    }
    const CommandLine& options = *parsed;
    // Answered ahead of the display and file checks, so help works on a machine without a screen.
    if (options.help) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    if (!options.headless && !HasDisplay())
        return Fail(game, "there is no display to open the game window on. Run it under a virtual display, "
                          "for example: xvfb-run -a -s \"-screen 0 1280x720x24\" " +
                              game.program + ", or without a window: " + game.program + " --headless");
    if (!options.inputScript.empty() && !std::filesystem::is_regular_file(options.inputScript))
        return Fail(game, "the input script '" + options.inputScript + "' does not exist");

    // Lives until Run returns: SceneLoadNotice::Install does nothing without a current runtime,
    // and the state dump after the loop reads from it.
    Engine::Runtime runtime;
    Engine::Application::SetProductName(game.program);
    if (!options.dataDir.empty()) {
        std::error_code ec;
        // A folder that already exists is no error here; `ec` is set only when the path cannot be
        // made or used as a folder.
        std::filesystem::create_directories(options.dataDir, ec);
        if (ec)
            return Fail(game, "cannot use the data folder '" + options.dataDir + "': " + ec.message());
        Engine::Application::SetPersistentDataPath(options.dataDir);
    }
    // Seeded before the first scene loads, so that random numbers drawn during loading follow from
    // the seed too.
    Engine::Random::InitState(options.seed);

    Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
    registry.RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    for (const auto& [name, registerTypes] : game.libraries)
        registry.RegisterLibrary(name, registerTypes);

    Engine::Resources::Install();
    // --resources replaces the game's folder only; the framework's stays the second root.
    const std::string gameResources = options.resources.empty() ? game.resourcesRoot : options.resources;
    if (!std::filesystem::is_directory(gameResources))
        return Fail(game, "the resources folder '" + gameResources + "' is missing (use --resources DIR)");
    Engine::Resources::SetRoots({gameResources, Brantel::FrameworkResourcesRoot()});
    SceneLoadNotice::Install();

    // Not owned: the input system holds the recorder as its back-end. It stays null in headless
    // and unrecorded runs, which the code below uses as the test for a recording.
    Engine::InputRecorder* recorder = nullptr;
    if (options.headless) {
        Engine::Application::SetHeadless(true);
        Engine::Screen::SetSize(options.windowWidth, options.windowHeight);
        Engine::InstallHeadlessPresentation(options.inputScript);
    } else {
        Engine::WindowSettings window;
        window.title = game.title;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        if (!Engine::InstallWindowedPresentation(window))
            return Fail(game, "the game window could not be opened (see the log above); try --headless");
        if (!options.inputScript.empty())
            Engine::InputSystem::Install(Engine::ScriptedInput::FromFile(options.inputScript));
        // The recorder wraps the back-end in use at this moment, so it has to come after the
        // scripted input; a scripted windowed run can then be recorded as well.
        if (!options.record.empty())
            recorder = static_cast<Engine::InputRecorder*>(
                Engine::InputSystem::Install(
                    std::make_unique<Engine::InputRecorder>(Engine::InputSystem::Current()->ReleaseBackend()))
                    ->backend());
        Engine::InstallDeviceAudio();
    }
    Engine::Ads::AdSettings ads;
    ads.loadLatency = options.adLatency;
    ads.failLoads = options.adFail;
    ads.autoCloseAfter = options.adAutoClose;
    Engine::Ads::MobileAds::SetSettings(ads);
    // A scripted or recorded run keeps its own time: other windows taking the focus must not
    // shift it (nor the replay of a recording).
    Engine::Application::SetRunInBackground(!options.inputScript.empty() || recorder);
    if (options.headless || !options.inputScript.empty() || recorder) {
        // Such a run keeps game time, not the machine's: the wall clock goes with it, so what waits
        // on the clock (a prize countdown, a level's playing time) lands on the same frame however
        // fast the run goes, and a replay ends where its recording did.
        const Engine::WallClock::TimePoint start = Engine::WallClock::Now();
        // `start` is copied into the function, and the runtime is looked up at each call, because
        // the clock source can be asked after Run's locals are gone; it then answers `start`. With
        // 90 seconds of unscaled time played, it answers `start` plus 90 seconds.
        Engine::WallClock::SetSource([start] {
            const Engine::Runtime* current = Engine::Runtime::Current();
            const std::chrono::duration<double> played{current ? current->unscaledTime() : 0.0};
            return start + std::chrono::duration_cast<Engine::WallClock::TimePoint::duration>(played);
        });
    }

    if (!runtime.LoadSceneNow(options.scene)) {
        const auto& problem = SceneLoadNotice::last();
        // A missing scene file is told from a broken one by the wording of the logged cause, so
        // this text has to match the loader's message. If they drift apart, a misspelt scene name
        // is reported as one that could not be loaded.
        const bool absent = problem && problem->cause.find("is not in the resources folder") != std::string::npos;
        if (absent || !problem)
            return Fail(game, "unknown scene '" + options.scene + "' (no " + options.scene +
                                  ".scene.json in the resources folder)");
        return Fail(game, "the scene '" + options.scene + "' could not be loaded: " + problem->cause);
    }

    auto nextMemorySample = options.memoryAt.begin();
    // Without a frame limit only a quit request ends the loop. The limit is tested before a step,
    // so a limit already reached runs no further frame.
    while (!Engine::Application::quitRequested() && !(options.frames && runtime.frameCount() >= *options.frames)) {
        // An unfocused or minimised window holds game time still; frames still run, so the
        // window's events (focus back, close) are heard.
        const bool held = Engine::Application::isPaused() && !Engine::Application::runInBackground();
        runtime.Step(held ? 0.0f : kFrameTime);
        // At most one sample is taken after each step, in list order. With 100 listed twice, the
        // second line comes a frame later but still says frame 100, as the line prints the number
        // asked for.
        if (nextMemorySample != options.memoryAt.end() && runtime.frameCount() >= *nextMemorySample) {
            std::printf("%s\n", MemoryLine(*nextMemorySample, runtime.activeScene().name(), SampleMemory()).c_str());
            // Output to a pipe or file is buffered; flushing lets a watcher see each figure while
            // a long run goes on.
            std::fflush(stdout);
            ++nextMemorySample;
        }
    }

    // A failed output does not stop the ones after it: each is still tried, and one failure is
    // enough for status 1.
    int status = 0;
    if (!options.screenshot.empty() && !Engine::Screenshot(options.screenshot)) {
        std::fprintf(stderr, "%s: the screenshot '%s' could not be written\n", game.program.c_str(),
                     options.screenshot.c_str());
        status = 1;
    }
    if (!options.dump.empty() && !StateDump::Write(options.dump, game.dumpExtension))
        status = 1;
    if (recorder && !recorder->Save(options.record))
        status = 1;
    return status;
}

} // namespace Brantel::Runner

// A headless game on the installed framework: its own resources folder in front of the
// framework's defaults, one scene, and an exit status that says whether it ran cleanly.

#include "HelloCounter.h"

#include "Brantel/BrantelTypes.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

void RegisterGameTypes(Engine::TypeRegistry& registry) { HelloCounter::RegisterType(registry); }

} // namespace

int main()
{
    Engine::Runtime runtime;
    Engine::Application::SetProductName("hello-game");
    Engine::Application::SetHeadless(true);

    int problems = 0;
    // The engine prints its log itself; the game only counts what went wrong.
    Engine::Log::Subscribe([&](const std::string&, const std::string&, Engine::LogType type) {
        if (type == Engine::LogType::Error || type == Engine::LogType::Exception || type == Engine::LogType::Assert)
            ++problems;
    });

    Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
    registry.RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    registry.RegisterLibrary("HelloGame", &RegisterGameTypes);

    Engine::Resources::Install();
    Engine::Resources::SetRoots({HELLO_RESOURCES_DIR, BRANTEL_RESOURCES_DIR});
    Engine::RenderSystem::Install(std::make_unique<Engine::NullRenderer>());
    Engine::InputSystem::Install(Engine::ScriptedInput::FromJson("[]"));

    if (!runtime.LoadSceneNow("Hello")) {
        std::fprintf(stderr, "hello-game: the scene 'Hello' did not load\n");
        return 1;
    }
    // The counter quits after a few frames; the bound only stops a game that never does.
    while (!Engine::Application::quitRequested() && runtime.frameCount() < 600)
        runtime.Step(1.0f / 60.0f);

    if (!Engine::Application::quitRequested()) {
        std::fprintf(stderr, "hello-game: the counter never ended the game\n");
        return 1;
    }
    return problems == 0 ? 0 : 1;
}

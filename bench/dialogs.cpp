// Showing the general message dialog with a title, a text, a picture and two generated
// buttons, through to its first drawn frame (headless: layout and recorded drawing), and the
// dialog's removal afterwards, which is not timed.
#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Sprite.h"

#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

using Brantel::UI::Dialogs::Components::DialogButtonsType;
using Brantel::UI::Dialogs::Components::DialogInstance;
using Brantel::UI::Dialogs::Components::DialogManager;

namespace {

void ShowGeneralMessage(benchmark::State& state)
{
    TempFolder data;
    Engine::Runtime runtime;
    Engine::Application::SetPersistentDataPath(data.path());
    Engine::Application::SetSystemLanguage("English");
    Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    Engine::Resources::SetRoots({Brantel::FrameworkResourcesRoot()});
    Engine::RenderSystem::Install(std::make_unique<Engine::NullRenderer>());
    Engine::Screen::SetSize(1280, 720);
    runtime.BeginBatch();
    DialogManager* manager = Engine::GameObject::Create("Dialogs")->AddComponent<DialogManager>();
    runtime.EndBatch();
    Engine::Ref<Engine::Sprite> picture(Engine::Resources::Load<Engine::Sprite>("Dialog/Sprites/Star"));
    // Template, texts and font are loaded once, as they are after the first dialog of a run.
    manager->ShowInfo(std::string("warm up"))->Done();
    runtime.Step(1.0f / 60);

    for (auto _ : state) {
        DialogInstance* dialog = manager->Show(
            std::nullopt, std::string("Unlock"), std::nullopt, std::string("Unlock the red car for 20 coins?"),
            std::nullopt, std::nullopt, std::string("GameOver.NewHighScore"), picture, {}, DialogButtonsType::OkCancel);
        runtime.Step(1.0f / 60);
        state.PauseTiming();
        dialog->DoneCancel();
        runtime.Step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(ShowGeneralMessage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

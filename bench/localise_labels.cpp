// Language changes with 200 live localised labels: from the change to every label showing its
// new text, laid out and drawn into its texture as the next drawn frame would; and frames
// without a change (the step alone: drawing unchanged texts is the renderer's cost, not the
// labels'), next to the same frame without labels, so the difference is the labels' own work.
#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/Components/LocaliseText.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextRaster.h"

#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

using Brantel::Localisation::GlobalLocalisation;
using Brantel::Localisation::Components::LocaliseText;

namespace {

constexpr std::array<const char*, 6> kKeys = {"Menu.Play",     "Menu.Quit",         "Button.Ok",
                                              "Button.Cancel", "Settings.Language", "PauseWindow.Resume"};

struct Menu {
    explicit Menu(int64_t labels)
    {
        Engine::Log::SetEchoToStderr(false);
        Engine::Application::SetPersistentDataPath(data.path());
        Engine::Application::SetSystemLanguage("English");
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots({Brantel::FrameworkResourcesRoot()});
        Engine::Screen::SetSize(1280, 720);
        runtime.BeginBatch();
        Engine::GameObject::Create("GameManager")->AddComponent<Brantel::GameStructure::GameManager>();
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        for (int64_t i = 0; i < labels; ++i) {
            Engine::GameObject* go = Engine::GameObject::Create("Label", canvas->transform());
            auto* rect = go->AddComponent<Engine::RectTransform>();
            rect->SetSizeDelta({160, 32});
            rect->SetAnchoredPosition({static_cast<float>(i % 8) * 160 - 560, static_cast<float>(i / 8) * 28 - 340});
            auto* text = go->AddComponent<Engine::Text>();
            text->SetFontSize(20);
            text->SetText(kKeys[static_cast<size_t>(i) % kKeys.size()]);
            auto* label = go->AddComponent<LocaliseText>();
            label->OnPreLocalise.AddListener([this] { ++localised; });
            texts.push_back(text);
        }
        runtime.EndBatch();
        GlobalLocalisation::SetLanguage("English");
        Settle();
    }

    /// The next frame: the bus delivers the change, then every label is laid out and drawn.
    void Settle()
    {
        runtime.Step(1.0f / 60);
        for (const Engine::Text* text : texts)
            text->BuildQuadsInto(quads);
    }

    TempFolder data;
    Engine::Runtime runtime;
    std::vector<Engine::Text*> texts;
    std::vector<Engine::UIQuad> quads;
    int64_t localised = 0;
};

// Args: the number of labels; 1 to drop the text pictures no label holds before each change, so
// the new language's texts are drawn anew (0: a language shown before finds its pictures).
void LanguageChangeUntilEveryLabelIsRelaidOut(benchmark::State& state)
{
    Menu menu(state.range(0));
    const bool drawTextsAnew = state.range(1) != 0;
    const char* languages[] = {"French", "German", "Spanish", "English"};
    size_t next = 0;
    const int64_t before = menu.localised;
    for (auto _ : state) {
        if (drawTextsAnew) {
            state.PauseTiming();
            Engine::TextRasterCache::DropUnused();
            state.ResumeTiming();
        }
        GlobalLocalisation::SetLanguage(languages[next++ % 4]);
        menu.Settle();
    }
    if (!menu.texts.empty() && menu.texts.front()->text() == kKeys[0])
        state.SkipWithError("the labels were not localised");
    state.counters["localised_per_change"] =
        benchmark::Counter(static_cast<double>(menu.localised - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LanguageChangeUntilEveryLabelIsRelaidOut)
    ->ArgNames({"labels", "drawTextsAnew"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Unit(benchmark::kMicrosecond);

// Arg: the number of labels (0 for the baseline frame).
void FrameWithoutALanguageChange(benchmark::State& state)
{
    Menu menu(state.range(0));
    const int64_t before = menu.localised;
    for (auto _ : state)
        menu.runtime.Step(1.0f / 60);
    state.counters["localised_per_frame"] =
        benchmark::Counter(static_cast<double>(menu.localised - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FrameWithoutALanguageChange)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

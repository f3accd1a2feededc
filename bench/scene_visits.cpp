// A long session of the game: the menu and a colouring scene visited in turn, headless. Each
// benchmark iteration is one idle frame of the colouring scene after `visits` round trips, so
// frame time and the memory counter show whether anything piles up across visits.

#include "App/AppResources.h"
#include "App/AppTypes.h"
#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/GL/GLPresentation.h"
#include "Engine/Services/Ads/AdService.h"
#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void BM_IdleFrameAfterVisits(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    TempFolder data;
    Engine::Runtime runtime;
    Engine::Application::SetHeadless(true);
    Engine::Application::SetPersistentDataPath(data.path());
    Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    Engine::TypeRegistry::Current().RegisterLibrary("App", &RegisterAppTypes);
    Engine::Resources::Install();
    Engine::Resources::SetRoots({AppResourcesRoot(), Brantel::FrameworkResourcesRoot()});
    Engine::Screen::SetSize(1280, 720);
    Engine::InstallHeadlessPresentation();
    const long before = ResidentKilobytes();
    const auto visits = static_cast<int>(state.range(0));
    for (int visit = 0; visit < visits; ++visit)
        for (const char* scene : {"Menu", "Car"}) {
            runtime.LoadSceneNow(scene);
            for (int frame = 0; frame < 32; ++frame) // the adverts load (0.5 s)
                runtime.Step(1.0f / 60);
        }
    if (!visits) {
        runtime.LoadSceneNow("Car");
        for (int frame = 0; frame < 40; ++frame)
            runtime.Step(1.0f / 60);
    }
    for (auto _ : state)
        runtime.Step(1.0f / 60);
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - before);
    state.counters["banners_kept"] = static_cast<double>(Engine::Ads::AdService::Get().trackedBanners());
}
BENCHMARK(BM_IdleFrameAfterVisits)->Arg(0)->Arg(600)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// The disk log's cost per error entry, each line flushed to the file as it is written: the
// component's own work on an entry with a typical stack trace, and a whole Log::Error call
// (which also captures the native stack) with the component listening.

#include "Brantel/Debugging/Components/LogToDisk.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

using Brantel::Debugging::Components::LogToDisk;

namespace {

constexpr int kEntries = 10000;

struct DiskLogSetup {
    DiskLogSetup()
    {
        Engine::Log::SetEchoToStderr(false);
        Engine::Application::SetHeadless(true);
        Engine::Application::SetPersistentDataPath(folder.path());
        runtime.BeginBatch();
        logger = Engine::GameObject::Create("Log")->AddComponent<LogToDisk>();
        logger->DebugBuildsOnly = false;
        runtime.EndBatch();
    }
    TempFolder folder;
    Engine::Runtime runtime;
    LogToDisk* logger = nullptr;
};

void BM_LogToDiskEntry(benchmark::State& state)
{
    DiskLogSetup setup;
    std::string trace;
    for (int frame = 0; frame < 12; ++frame)
        trace += "./colour-toy(_ZN7Brantel13GameStructure11GameManager6UpdateEv+0x" + std::to_string(1000 + frame) +
                 ") [0x55d1c2a3" + std::to_string(4000 + frame) + "]\n";
    for (auto _ : state)
        setup.logger->HandleLog("Could not load level 3: the file is not JSON", trace, Engine::LogType::Error);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogToDiskEntry)->Iterations(kEntries)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ErrorThroughThePlatformLog(benchmark::State& state)
{
    DiskLogSetup setup;
    for (auto _ : state)
        Engine::Log::Error("Could not load level 3: the file is not JSON");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ErrorThroughThePlatformLog)->Iterations(kEntries)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

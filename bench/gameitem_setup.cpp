// The game manager's game item set-up at a large game's size (1,000 levels in 100 worlds and
// 1,000 characters) from an empty store and from a store holding every item's keys, and one
// coins change of the selected player delivered through the bus to 100 listeners.

#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/Messages/PlayerCoinsChangedMessage.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::Preferences::PreferencesFactory;
using Mode = GameManager::GameItemSetupMode;

namespace {

// A runtime over its own data folder; Restart is a new process as far as the store can tell.
class Session {
public:
    Session() { Restart(); }
    ~Session() { runtime.reset(); }
    void Restart()
    {
        runtime.reset();
        Engine::Log::SetEchoToStderr(false);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::Application::SetPersistentDataPath(m_folder.path());
        Engine::Resources::Install();
        Engine::Resources::SetRoots({});
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        // The store is opened and read before the game manager starts, as at an application start.
        benchmark::DoNotOptimize(PreferencesFactory::HasKey("TimesGamePlayed"));
    }
    std::unique_ptr<Engine::Runtime> runtime;

private:
    TempFolder m_folder;
};

// 100 worlds of 10 automatic levels each, and 1,000 automatic characters.
GameManager* StartLargeGame(Engine::Runtime& runtime)
{
    runtime.BeginBatch();
    GameManager* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->DisplayChangeCheckDelay = 0;
    gm->WorldSetupMode = Mode::Automatic;
    gm->NumberOfAutoCreatedWorlds = 100;
    for (int32_t w = 0; w < 100; ++w)
        gm->WorldLevelNumbers.push_back({w * 10 + 1, w * 10 + 10});
    gm->LevelSetupMode = Mode::Automatic;
    gm->LevelUnlockMode = GameManager::UnlockModeType::Coins;
    gm->CharacterSetupMode = Mode::Automatic;
    gm->NumberOfAutoCreatedCharacters = 1000;
    runtime.EndBatch();
    return gm;
}

size_t LevelCount(const GameManager& gm)
{
    size_t levels = 0;
    for (const auto* world : gm.Worlds()->Items())
        levels += world->Levels() ? world->Levels()->Count() : 0;
    return levels;
}

void BM_GameItemSetup_EmptyStore(benchmark::State& state)
{
    Session session;
    for (auto _ : state) {
        state.PauseTiming();
        session.Restart();
        PreferencesFactory::DeleteAll();
        state.ResumeTiming();
        GameManager* gm = StartLargeGame(*session.runtime);
        benchmark::DoNotOptimize(gm);
        state.PauseTiming();
        if (LevelCount(*gm) != 1000 || gm->Characters()->Count() != 1000)
            state.SkipWithError("the set-up did not create every item");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameItemSetup_EmptyStore)->Unit(benchmark::kMillisecond);

void BM_GameItemSetup_StoreWithAllKeys(benchmark::State& state)
{
    Session session;
    {
        // Every item unlocked and saved, with a stored selection per manager.
        GameManager* gm = StartLargeGame(*session.runtime);
        gm->Player()->UpdatePlayerPrefs();
        for (auto* world : gm->Worlds()->Items()) {
            world->SetIsUnlocked(true);
            world->UpdatePlayerPrefs();
            for (auto* level : world->Levels()->Items()) {
                level->SetIsUnlocked(true);
                level->SetIsUnlockedAnimationShown(true);
                level->SetStarsWon(5);
                level->SetTimeBest(12.5f);
                level->UpdatePlayerPrefs();
            }
            world->Levels()->SetSelected(world->Levels()->Items().back());
        }
        for (auto* character : gm->Characters()->Items()) {
            character->SetIsUnlocked(true);
            character->UpdatePlayerPrefs();
        }
        gm->Worlds()->SetSelected(50);
        gm->Characters()->SetSelected(500);
        PreferencesFactory::Save();
    }
    for (auto _ : state) {
        state.PauseTiming();
        session.Restart();
        state.ResumeTiming();
        GameManager* gm = StartLargeGame(*session.runtime);
        benchmark::DoNotOptimize(gm);
        state.PauseTiming();
        if (gm->Worlds()->Selected()->Number() != 50 || gm->Levels()->Selected()->Number() != 500 ||
            !gm->Characters()->GetItem(1000)->IsUnlocked())
            state.SkipWithError("the stored state was not restored");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameItemSetup_StoreWithAllKeys)->Unit(benchmark::kMillisecond);

struct CoinsListener {
    int64_t coins = 0;
    bool OnMessage(Brantel::Messaging::BaseMessage& message)
    {
        coins += static_cast<Brantel::GameStructure::Players::Messages::PlayerCoinsChangedMessage&>(message).NewCoins();
        return false;
    }
};

// The change and its delivery at the game manager's next step (the bus's queue processing).
void BM_PlayerCoinsChangeTo100Listeners(benchmark::State& state)
{
    Session session;
    session.runtime->BeginBatch();
    GameManager* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->DisplayChangeCheckDelay = 0;
    session.runtime->EndBatch();
    std::vector<CoinsListener> listeners(100);
    for (CoinsListener& l : listeners)
        GameManager::SafeAddListener<Brantel::GameStructure::Players::Messages::PlayerCoinsChangedMessage>(
            {&l, &CoinsListener::OnMessage});
    Brantel::Messaging::Messenger* bus = GameManager::Messenger();
    auto* player = gm->Player();
    int32_t step = 1;
    for (auto _ : state) {
        player->AddCoins(step);
        step = -step;
        bus->ProcessQueue();
    }
    if (listeners.front().coins == 0 && state.iterations() > 1)
        state.SkipWithError("the listeners heard nothing");
}
BENCHMARK(BM_PlayerCoinsChangeTo100Listeners);

// The same change with the whole next frame run (the game manager's Update queues its
// UpdateMessage and delivers the queue).
void BM_PlayerCoinsChangeTo100ListenersWholeFrame(benchmark::State& state)
{
    Session session;
    session.runtime->BeginBatch();
    GameManager* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->DisplayChangeCheckDelay = 0;
    session.runtime->EndBatch();
    std::vector<CoinsListener> listeners(100);
    for (CoinsListener& l : listeners)
        GameManager::SafeAddListener<Brantel::GameStructure::Players::Messages::PlayerCoinsChangedMessage>(
            {&l, &CoinsListener::OnMessage});
    auto* player = gm->Player();
    int32_t step = 1;
    for (auto _ : state) {
        player->AddCoins(step);
        step = -step;
        session.runtime->Step(0.02f);
    }
}
BENCHMARK(BM_PlayerCoinsChangeTo100ListenersWholeFrame);

} // namespace

BENCHMARK_MAIN();

// A fixed step in which 1,000 player shapes enter 1,000 coin triggers, each coin's
// CollisionHandler running a two-action list: contact detection and handling together. The
// listened variant has someone taking the coin and counter messages, so they are built and queued.
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/Game/Components/CollisionHandler.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountChangedMessage.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/Messages/PlayerCoinsChangedMessage.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Messaging/Messenger.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/ContactWorld.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::Components::CollisionHandler;
using Brantel::GameStructure::Game::ObjectModel::GameActionReference;

namespace {

// Also sets the size of the check at the end: each timed iteration must yield exactly this many
// handled enters. With 40 pairs to a row, 1,000 pairs fill 25 rows.
constexpr int kPairs = 1000;

GameActionReference Embedded(const char* className)
{
    // Only the class name is set, so the entry carries no data of its own.
    GameActionReference entry;
    entry.SetClassName(className);
    return entry;
}

// Receives the two message types in the listened variant. It is registered by address, so it has
// to stay alive until the queue has been processed at the end of the run.
struct MessageTally {
    int64_t coins = 0;
    int64_t counters = 0;
    bool Coins(Brantel::Messaging::BaseMessage&)
    {
        ++coins;
        return false;
    }
    bool Counters(Brantel::Messaging::BaseMessage&)
    {
        ++counters;
        return false;
    }
};

// Builds the grid, runs one settling frame, then times only the physics step in which all players
// arrive on their coins. Moving in, moving out and separating are not timed. The totals are
// checked afterwards, so a run that missed some enters reports an error instead of a flattering
// time.
void RunEntersPerStep(benchmark::State& state, bool listened)
{
    Engine::Log::SetEchoToStderr(false);
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    Engine::Physics2D::SetGravity({0, 0});
    runtime->BeginBatch();
    GameManager* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->DisplayChangeCheckDelay = 0;
    gm->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
    runtime->EndBatch();

    // Pairs on a grid far enough apart that only partners touch; the players step in and out.
    std::vector<Engine::Transform*> players;
    runtime->BeginBatch();
    for (int i = 0; i < kPairs; ++i) {
        // Column and row of the pair, 10 units apart: pair 85 is column 5, row 2, so its coin lies
        // at (50, 20).
        const float x = static_cast<float>(i % 40) * 10.0f;
        const float y = static_cast<float>(i / 40) * 10.0f;
        Engine::GameObject* coin = Engine::GameObject::Create("Coin");
        coin->transform()->SetPosition({x, y, 0});
        coin->AddComponent<Engine::CircleCollider2D>()->SetIsTrigger(true);
        auto* handler = coin->AddComponent<CollisionHandler>();
        // No level is started in this benchmark, so the handler must not wait for a running one.
        handler->SetOnlyWhenLevelRunning(false);
        // The first action feeds the coin total that the final check reads. Both actions matter to
        // the listened check, which expects two counter messages for each enter.
        handler->Enter().SetActionReferences(
            {Embedded("GameActionChangePlayerCoins"), Embedded("GameActionChangePlayerScore")});
        Engine::GameObject* player = Engine::GameObject::Create("Player");
        player->SetTag("Player");
        // Five units to the right is halfway to the next coin in the row, so the player rests
        // clear of both until the loop moves it.
        player->transform()->SetPosition({x + 5, y, 0});
        player->AddComponent<Engine::CircleCollider2D>();
        player->AddComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        players.push_back(player->transform());
    }
    runtime->EndBatch();
    // One frame passes before the coin total is read and the listeners are added, so that nothing
    // from the setup is counted as a handled enter.
    runtime->Step(1.0f / 60);
    Engine::ContactWorld& world = Engine::PhysicsSystem::Current()->world();
    // The check uses the difference from this value, so the player need not start with zero coins.
    const int32_t coinsBefore = gm->Player()->Coins();
    MessageTally tally;
    if (listened) {
        GameManager::SafeAddListener<Brantel::GameStructure::Players::Messages::PlayerCoinsChangedMessage>(
            {&tally, &MessageTally::Coins});
        GameManager::SafeAddListener<Brantel::GameStructure::GameItems::Messages::CounterIntAmountChangedMessage>(
            {&tally, &MessageTally::Counters});
    }

    for (auto _ : state) {
        state.PauseTiming();
        runtime->Step(0.02f); // time moves on (no enter falls inside an interval); nothing touches yet
        // Puts each player exactly on its partner's centre, for example from x = 55 to the coin at
        // x = 50.
        for (Engine::Transform* player : players)
            player->SetPosition(player->position() - Engine::Vector3(5, 0, 0));
        state.ResumeTiming();
        // The timed part: the step finds all the new overlaps, and the handlers run their action
        // lists from within it.
        world.Step(0.02f);
        state.PauseTiming();
        for (Engine::Transform* player : players)
            player->SetPosition(player->position() + Engine::Vector3(5, 0, 0));
        // This step lets the world see the pairs apart again. Without it they would still count as
        // touching in the next iteration, and no new enter would be raised.
        world.Step(0.02f);
        state.ResumeTiming();
    }

    // Relies on one coin per enter: after 3 iterations the total must have grown by 3,000.
    const int64_t handled = gm->Player()->Coins() - coinsBefore;
    if (handled != static_cast<int64_t>(kPairs) * static_cast<int64_t>(state.iterations()))
        state.SkipWithError("not every enter was handled");
    // Delivers the messages still waiting in the queue, so that the tallies are complete before
    // they are compared.
    GameManager::Messenger()->ProcessQueue();
    // Each enter changes the coins and the score counter.
    if (listened && (tally.coins != handled || tally.counters != 2 * handled))
        state.SkipWithError("not every change reached the listeners");
    state.counters["enters_per_step"] =
        benchmark::Counter(static_cast<double>(handled) / static_cast<double>(state.iterations()));
}
void BM_CollisionHandler_1000EntersPerStep(benchmark::State& state) { RunEntersPerStep(state, false); }
BENCHMARK(BM_CollisionHandler_1000EntersPerStep)->Unit(benchmark::kMicrosecond);

// Identical to the plain run apart from the listeners, so the difference between the two times is
// the cost of the messages.
void BM_CollisionHandler_1000EntersPerStep_Listened(benchmark::State& state) { RunEntersPerStep(state, true); }
BENCHMARK(BM_CollisionHandler_1000EntersPerStep_Listened)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

/*
 * Supplies the shared configuration that says which counters each kind of game item starts with.
 * The constructor fills the lists from small builder functions, so a fresh object already holds
 * usable defaults. Instance looks in one weakly held slot, then tries the asset, then falls back
 * to a newly created default; a reload overwrites the same slot. Registration describes the lists
 * and enumerations to the type registry, which CreateDefault also consults for the type
 * information of the object it makes.
 */
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <string>

namespace Brantel::GameStructure::Game::ObjectModel {

namespace {

using SaveType = CounterConfiguration::SaveType;
using CounterTypeEnum = CounterConfiguration::CounterTypeEnum;

CounterConfiguration Entry(std::string name)
{
    CounterConfiguration entry;
    entry.Name = std::move(name);
    return entry;
}

// Works on its by-value copy, so it can wrap any other builder: Saved(UnitFloat("Health", 1.0f))
// gives a float entry that is also always saved.
CounterConfiguration Saved(CounterConfiguration entry)
{
    entry.Save = SaveType::Always;
    return entry;
}

// Sets only the maximum and the default; the minimum stays as a fresh CounterConfiguration has it.
// Nothing checks that defaultValue is at most 1.
CounterConfiguration UnitFloat(std::string name, float defaultValue)
{
    CounterConfiguration entry = Entry(std::move(name));
    entry.CounterType = CounterTypeEnum::Float;
    entry.FloatMaximum = 1.0f;
    entry.FloatDefault = defaultValue;
    return entry;
}

// The shared instance, held weakly: a loaded asset belongs to the resources cache and a created
// one to the runtime, so both go with the runtime and nothing handed out is freed by a reload.
Engine::Ref<GameConfiguration>& Shared()
{
    static Engine::ProcessState<Engine::Ref<GameConfiguration>> shared;
    return *shared;
}

GameConfiguration* CreateDefault()
{
    auto created = std::make_unique<GameConfiguration>();
    // The object is made directly and not through its type's Create, so its type information is
    // attached here by hand.
    created->SetTypeInfo(Engine::TypeRegistry::Current().Find<GameConfiguration>());
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        return static_cast<GameConfiguration*>(runtime->AdoptObject(std::move(created)));
    // Without a runtime there is nothing to tie its lifetime to; it then lives for the process.
    static auto* const detached = new std::vector<std::unique_ptr<GameConfiguration>>();
    // Each entry is a separate heap object, so pointers returned earlier stay valid when the
    // vector grows.
    detached->push_back(std::move(created));
    return detached->back().get();
}

} // namespace

GameConfiguration::GameConfiguration()
{
    DefaultGameItemCounterConfiguration = {Entry("Coins"), Entry("Score")};
    CharacterCounterConfiguration = {Entry("Coins"), Entry("Score")};
    LevelCounterConfiguration = {Entry("Coins"), Entry("Score"), UnitFloat("Progress", 0.0f)};
    // Lives is built ahead of the list because it needs a whole-number default of 3, which none of
    // the builders takes.
    CounterConfiguration lives = Saved(Entry("Lives"));
    lives.IntDefault = 3;
    PlayerCounterConfiguration = {Saved(Entry("Coins")), Saved(Entry("Score")), lives,
                                  Saved(UnitFloat("Health", 1.0f))};
    WorldCounterConfiguration = {Entry("Coins"), Entry("Score")};
}

// The returned pointer refers to a member of this object and is valid only as long as the
// configuration is. The default list is not reachable from here; a caller that gets null has to
// turn to it itself.
const std::vector<CounterConfiguration>* GameConfiguration::GetCounterConfiguration(GameItemType gameItemType) const
{
    switch (gameItemType) {
    case GameItemType::Character:
        return &CharacterCounterConfiguration;
    case GameItemType::Level:
        return &LevelCounterConfiguration;
    case GameItemType::Player:
        return &PlayerCounterConfiguration;
    case GameItemType::World:
        return &WorldCounterConfiguration;
    }
    // Reached when a number outside the enumeration was cast to it, for example 7.
    return nullptr;
}

void GameConfiguration::RegisterType(Engine::TypeRegistry& registry)
{
    CounterConfiguration::RegisterType(registry);
    registry.Enum<GameItemType>("Brantel.GameStructure.Game.ObjectModel.GameConfiguration.GameItemType",
                                {{"Character", GameItemType::Character},
                                 {"Level", GameItemType::Level},
                                 {"Player", GameItemType::Player},
                                 {"World", GameItemType::World}});
    registry
        .Class<GameConfiguration, Engine::ScriptableObject>("Brantel.GameStructure.Game.ObjectModel.GameConfiguration")
        .Field("DefaultGameItemCounterConfiguration", &GameConfiguration::DefaultGameItemCounterConfiguration)
        .Field("CharacterCounterConfiguration", &GameConfiguration::CharacterCounterConfiguration)
        .Field("LevelCounterConfiguration", &GameConfiguration::LevelCounterConfiguration)
        .Field("PlayerCounterConfiguration", &GameConfiguration::PlayerCounterConfiguration)
        .Field("WorldCounterConfiguration", &GameConfiguration::WorldCounterConfiguration);
}

// Each fallback runs only while the slot is empty. Once built-in defaults have been created, the
// asset is therefore not looked for again until a reload or until the slot empties.
GameConfiguration* GameConfiguration::Instance()
{
    Engine::Ref<GameConfiguration>& shared = Shared();
    if (!shared)
        shared = LoadSingletonGameConfiguration();
    if (!shared)
        shared = CreateDefault();
    return shared.get();
}

GameConfiguration* GameConfiguration::LoadSingletonGameConfiguration()
{
    return GameManager::LoadResource<GameConfiguration>("GameConfiguration");
}

// Loads before touching the slot, so a failure leaves the current instance in place. Pointers
// taken from Instance earlier still refer to the former object; callers must ask again to see the
// new lists.
void GameConfiguration::ReloadSingletonGameConfiguration()
{
    if (GameConfiguration* loaded = LoadSingletonGameConfiguration())
        Shared() = loaded;
}

} // namespace Brantel::GameStructure::Game::ObjectModel

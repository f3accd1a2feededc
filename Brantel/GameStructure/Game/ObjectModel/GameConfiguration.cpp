#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"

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

CounterConfiguration Saved(CounterConfiguration entry)
{
    entry.Save = SaveType::Always;
    return entry;
}

CounterConfiguration UnitFloat(std::string name, float defaultValue)
{
    CounterConfiguration entry = Entry(std::move(name));
    entry.CounterType = CounterTypeEnum::Float;
    entry.FloatMaximum = 1.0f;
    entry.FloatDefault = defaultValue;
    return entry;
}

// The shared instance. A loaded asset belongs to the resources cache, so it is held weakly; a
// created one is owned here and kept until the next runtime, so that nothing that was handed it
// is left dangling by a reload.
struct SharedInstance {
    Engine::Ref<GameConfiguration> current;
    std::vector<std::unique_ptr<GameConfiguration>> created;
};

SharedInstance& Shared()
{
    static SharedInstance shared;
    static const bool resetRegistered = [] {
        Engine::Runtime::RegisterReset([] {
            Shared().current = nullptr;
            Shared().created.clear();
        });
        return true;
    }();
    (void)resetRegistered;
    return shared;
}

} // namespace

GameConfiguration::GameConfiguration()
{
    DefaultGameItemCounterConfiguration = {Entry("Coins"), Entry("Score")};
    CharacterCounterConfiguration = {Entry("Coins"), Entry("Score")};
    LevelCounterConfiguration = {Entry("Coins"), Entry("Score"), UnitFloat("Progress", 0.0f)};
    CounterConfiguration lives = Saved(Entry("Lives"));
    lives.IntDefault = 3;
    PlayerCounterConfiguration = {Saved(Entry("Coins")), Saved(Entry("Score")), lives,
                                  Saved(UnitFloat("Health", 1.0f))};
    WorldCounterConfiguration = {Entry("Coins"), Entry("Score")};
}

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
    registry.Class<GameConfiguration, Engine::ScriptableObject>("Brantel.GameStructure.Game.ObjectModel.GameConfiguration")
        .Field("DefaultGameItemCounterConfiguration", &GameConfiguration::DefaultGameItemCounterConfiguration)
        .Field("CharacterCounterConfiguration", &GameConfiguration::CharacterCounterConfiguration)
        .Field("LevelCounterConfiguration", &GameConfiguration::LevelCounterConfiguration)
        .Field("PlayerCounterConfiguration", &GameConfiguration::PlayerCounterConfiguration)
        .Field("WorldCounterConfiguration", &GameConfiguration::WorldCounterConfiguration);
}

GameConfiguration* GameConfiguration::Instance()
{
    SharedInstance& shared = Shared();
    if (!shared.current)
        shared.current = LoadSingletonGameConfiguration();
    if (!shared.current) {
        shared.created.push_back(std::make_unique<GameConfiguration>());
        shared.current = shared.created.back().get();
    }
    return shared.current.get();
}

void GameConfiguration::ReloadSingletonGameConfiguration()
{
    if (GameConfiguration* loaded = LoadSingletonGameConfiguration())
        Shared().current = loaded;
}

} // namespace Brantel::GameStructure::Game::ObjectModel

namespace Brantel::GameStructure::Game::ObjectModel {

// Not wired to the resource lookup yet: every lookup finds no asset, so the built-in lists apply.
GameConfiguration* GameConfiguration::LoadSingletonGameConfiguration() { return nullptr; }

} // namespace Brantel::GameStructure::Game::ObjectModel

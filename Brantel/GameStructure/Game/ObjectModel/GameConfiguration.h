#pragma once
// The game-wide description of which counters each kind of game item carries. A designer asset
// named "GameConfiguration" in the resources folder provides it; without one the built-in lists
// apply.

#include "Brantel/GameStructure/Game/ObjectModel/CounterConfiguration.h"
#include "Engine/Assets/ScriptableObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Brantel::GameStructure::Game::ObjectModel {

class GameConfiguration : public Engine::ScriptableObject {
public:
    /// The kinds of game item a designer can choose; the numbers are stored in data files.
    enum class GameItemType : int32_t { Character = 0, Level = 1, Player = 2, World = 3 };

    /// A configuration holding the built-in default lists.
    GameConfiguration();

    /// Counters of game items without a list of their own (generic game items).
    std::vector<CounterConfiguration> DefaultGameItemCounterConfiguration;
    std::vector<CounterConfiguration> CharacterCounterConfiguration;
    std::vector<CounterConfiguration> LevelCounterConfiguration;
    std::vector<CounterConfiguration> PlayerCounterConfiguration;
    std::vector<CounterConfiguration> WorldCounterConfiguration;

    /// The list for a kind of game item; null for a value outside the four kinds.
    const std::vector<CounterConfiguration>* GetCounterConfiguration(GameItemType gameItemType) const;

    /// The shared configuration: the "GameConfiguration" asset, or the built-in defaults when
    /// there is none. Never null; created on first use and kept until reloaded.
    static GameConfiguration* Instance();

    /// Loads the asset again and makes it the shared instance; a failed load keeps the current one.
    static void ReloadSingletonGameConfiguration();

    /// Registers the class, its five lists and the enumerations of its entries.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static GameConfiguration* LoadSingletonGameConfiguration();
};

} // namespace Brantel::GameStructure::Game::ObjectModel

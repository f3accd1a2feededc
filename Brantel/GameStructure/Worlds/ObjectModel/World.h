#pragma once
// A world: a group of levels.
// A world owns the manager of its levels, so its prefix scopes their persisted selection.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"

#include <memory>

namespace Brantel::GameStructure::Worlds::ObjectModel {

class World : public GameItems::ObjectModel::GameItem {
public:
    /// "World"; writes are ignored.
    std::string IdentifierBase() const override { return "World"; }
    void SetIdentifierBase(std::string) override {}
    /// "W"; writes are ignored.
    std::string IdentifierBasePrefs() const override { return "W"; }
    void SetIdentifierBasePrefs(std::string) override {}
    /// The configuration's WorldCounterConfiguration.
    const CounterConfigurationList* GetCounterConfiguration() const override;

    /// The manager of this world's levels; none until the game manager sets them up.
    Levels::ObjectModel::LevelGameItemManager* Levels() const { return m_levels.get(); }
    void SetLevels(std::unique_ptr<Levels::ObjectModel::LevelGameItemManager> levels) { m_levels = std::move(levels); }
    /// StarsWonCount summed over the world's levels; 0 without levels.
    int32_t LevelStarCountTotal() const;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::unique_ptr<Levels::ObjectModel::LevelGameItemManager> m_levels;
};

} // namespace Brantel::GameStructure::Worlds::ObjectModel

#pragma once
// A world: a group of levels.
// Only the kind's identity is here so far: its names, key prefix and counter list.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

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

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Worlds::ObjectModel

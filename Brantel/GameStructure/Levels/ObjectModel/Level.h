#pragma once
// A level of the game.
// Only the kind's identity is here so far: its names, key prefix and counter list.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

namespace Brantel::GameStructure::Levels::ObjectModel {

class Level : public GameItems::ObjectModel::GameItem {
public:
    /// "Level"; writes are ignored.
    std::string IdentifierBase() const override { return "Level"; }
    void SetIdentifierBase(std::string) override {}
    /// "L"; writes are ignored.
    std::string IdentifierBasePrefs() const override { return "L"; }
    void SetIdentifierBasePrefs(std::string) override {}
    /// The configuration's LevelCounterConfiguration.
    const CounterConfigurationList* GetCounterConfiguration() const override;
    /// Some of its counters use fixed preference keys.
    CounterOwnerType CounterOwnerKind() const override { return CounterOwnerType::Level; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Levels::ObjectModel

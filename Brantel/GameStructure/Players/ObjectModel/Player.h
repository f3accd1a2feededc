#pragma once
// One person playing on this device; the root of every other item's per-player keys.
// Only the kind's identity is here so far: its names, key prefix and counter list.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

namespace Brantel::GameStructure::Players::ObjectModel {

class Player : public GameItems::ObjectModel::GameItem {
public:
    /// "Player"; writes are ignored.
    std::string IdentifierBase() const override { return "Player"; }
    void SetIdentifierBase(std::string) override {}
    /// "P"; writes are ignored.
    std::string IdentifierBasePrefs() const override { return "P"; }
    void SetIdentifierBasePrefs(std::string) override {}
    /// The configuration's PlayerCounterConfiguration.
    const CounterConfigurationList* GetCounterConfiguration() const override;
    /// Some of its counters use fixed preference keys.
    CounterOwnerType CounterOwnerKind() const override { return CounterOwnerType::Player; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Players::ObjectModel

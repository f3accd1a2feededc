#pragma once
// A character the player can choose.
// Only the kind's identity is here so far: its names, key prefix and counter list.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

namespace Brantel::GameStructure::Characters::ObjectModel {

class Character : public GameItems::ObjectModel::GameItem {
public:
    /// "Character"; writes are ignored.
    std::string IdentifierBase() const override { return "Character"; }
    void SetIdentifierBase(std::string) override {}
    /// "C"; writes are ignored.
    std::string IdentifierBasePrefs() const override { return "C"; }
    void SetIdentifierBasePrefs(std::string) override {}
    /// The configuration's CharacterCounterConfiguration.
    const CounterConfigurationList* GetCounterConfiguration() const override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Characters::ObjectModel

#pragma once
// A game item of the game's own kind, with the default counter list.
// Only the kind's identity is here so far: its names, key prefix and counter list.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

namespace Brantel::GameStructure::GenericGameItems::ObjectModel {

class GenericGameItem : public GameItems::ObjectModel::GameItem {
public:
    /// "GenericGameItem"; writes are ignored.
    std::string IdentifierBase() const override { return "GenericGameItem"; }
    void SetIdentifierBase(std::string) override {}
    /// "GGI"; writes are ignored.
    std::string IdentifierBasePrefs() const override { return "GGI"; }
    void SetIdentifierBasePrefs(std::string) override {}

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GenericGameItems::ObjectModel

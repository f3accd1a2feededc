#pragma once
// The number, name, description and unlock price of a world (by default the selected one).

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemInfo.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"

namespace Brantel::GameStructure::Worlds::Components {

class ShowWorldInfo : public GameItems::Components::AbstractClasses::ShowGameItemInfo<Worlds::ObjectModel::World> {
public:
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Worlds::Components

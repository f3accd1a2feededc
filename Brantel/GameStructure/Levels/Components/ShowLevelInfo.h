#pragma once
// The number, name, description and unlock price of a level (by default the selected one).

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemInfo.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

namespace Brantel::GameStructure::Levels::Components {

class ShowLevelInfo : public GameItems::Components::AbstractClasses::ShowGameItemInfo<Levels::ObjectModel::Level> {
public:
    Manager* GetGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Levels::Components

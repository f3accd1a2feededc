#pragma once
// A context action whose designer picks the kind of game item it works on.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContext.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameActionGameItemContextSelectableType : public GameActionGameItemContext {
public:
    GameConfiguration::GameItemType GameItemType() const { return _gameItemType; }
    void SetGameItemType(GameConfiguration::GameItemType value) { _gameItemType = value; }

    /// The game manager's manager of that kind; none for any other value.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    GameConfiguration::GameItemType _gameItemType = GameConfiguration::GameItemType::Character;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses

/*
 * Passes the item managers' requests on to the game manager, the shared configuration and the
 * engine, looking up the player on each call and keeping no state here.
 */
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManagerServices.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Time.h"

namespace Brantel::GameStructure::GameItems::ObjectModel::GameItemManagerServices {

Players::ObjectModel::Player* SelectedPlayer()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager ? gameManager->GetPlayer() : nullptr;
}

Messaging::Messenger* Messenger() { return GameManager::Messenger(); }

Game::ObjectModel::GameConfiguration* Configuration() { return Game::ObjectModel::GameConfiguration::Instance(); }

void QueueMessage(std::unique_ptr<Messaging::BaseMessage> message)
{
    GameManager::SafeQueueMessage(std::move(message));
}

GameItem* LoadGameItemAsset(const std::string& path) { return GameManager::LoadResource<GameItem>(path); }

GameItem* CloneGameItem(const GameItem& original)
{
    // Load numbers and initialises this copy, so those writes stay off the loaded asset; a null
    // result makes it create a blank item.
    return dynamic_cast<GameItem*>(Engine::Instantiate(static_cast<const Engine::ScriptableObject*>(&original)));
}

// The count must be above zero: GetItemToTryCoinUnlocking returns early on an empty list, then
// indexes with the result.
int32_t RandomIndex(int32_t count) { return Engine::Random::Range(0, count); }

} // namespace Brantel::GameStructure::GameItems::ObjectModel::GameItemManagerServices

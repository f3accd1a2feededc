/*
 * Decides whether the player can afford an item now, combining the item's own unlock settings with
 * the live coin balance reached through the GameManager singleton.
 */
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemPlayerHasCoinsToUnlock.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameConditions {

bool GameConditionGameItemPlayerHasCoinsToUnlock::GetObservedValue(GameItems::ObjectModel::GameItem& gameItem)
{
    // An item that does not unlock with coins answers false whatever its price or the balance.
    if (!gameItem.UnlockWithCoins)
        return false;
    GameManager* gameManager = GameManager::Instance();
    const Players::ObjectModel::Player* player = gameManager ? gameManager->Player() : nullptr;
    // Without a player the answer is false; the comparison is inclusive, so 50 coins meet a price
    // of 50.
    return player && player->Coins() >= gameItem.ValueToUnlock;
}

void GameConditionGameItemPlayerHasCoinsToUnlock::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameConditionGameItemPlayerHasCoinsToUnlock,
                   ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeBool>(
        "Brantel.GameStructure.Game.GameConditions.GameConditionGameItemPlayerHasCoinsToUnlock");
}

} // namespace Brantel::GameStructure::Game::GameConditions

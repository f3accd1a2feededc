/*
 * Supplies an animated value display with the player's coins: Start takes the player, and
 * GetValueFromMessage then reads the amount from a message or, without one, from that player.
 */
#include "Brantel/GameStructure/Players/Components/ShowCoins.h"

#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/GameManager.h"

namespace Brantel::GameStructure::Players::Components {

void ShowCoins::Start()
{
    GameManager* gm = GameManager::Instance();
    // Set before the base Start, so that a request without a message can already be answered from
    // the player.
    m_item = gm ? gm->Player() : nullptr;
    ShowValueAnimatedMessaging::Start();
}

int32_t ShowCoins::GetValueFromMessage(Players::Messages::PlayerCoinsChangedMessage* message)
{
    if (message)
        return message->NewCoins();
    const Players::ObjectModel::Player* item = m_item.get();
    // Shows 0 when there is no player.
    return item ? item->Coins() : 0;
}

void ShowCoins::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder =
        registry.Class<ShowCoins, Engine::MonoBehaviour>("Brantel.GameStructure.Players.Components.ShowCoins");
    RegisterMembers(builder);
}

} // namespace Brantel::GameStructure::Players::Components

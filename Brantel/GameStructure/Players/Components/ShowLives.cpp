/*
 * Supplies an animated value display with the player's lives, taken from a change message or,
 * without one, from the player stored by Start.
 */
#include "Brantel/GameStructure/Players/Components/ShowLives.h"

#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/GameManager.h"

namespace Brantel::GameStructure::Players::Components {

void ShowLives::Start()
{
    GameManager* gm = GameManager::Instance();
    m_item = gm ? gm->Player() : nullptr;
    ShowValueAnimatedMessaging::Start();
}

// A change from 3 to 2 lives gives 2; a null message gives the stored player's present lives, or 0
// if there is none.
int32_t ShowLives::GetValueFromMessage(Players::Messages::LivesChangedMessage* message)
{
    if (message)
        return message->NewLives();
    const Players::ObjectModel::Player* item = m_item.get();
    return item ? item->Lives() : 0;
}

void ShowLives::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder =
        registry.Class<ShowLives, Engine::MonoBehaviour>("Brantel.GameStructure.Players.Components.ShowLives");
    RegisterMembers(builder);
}

} // namespace Brantel::GameStructure::Players::Components

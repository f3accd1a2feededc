/*
 * Supplies an animated value display with the player's score: Start takes the player, and
 * GetValueFromMessage reads a message first and that player second.
 */
#include "Brantel/GameStructure/Players/Components/ShowScore.h"

#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/GameManager.h"

namespace Brantel::GameStructure::Players::Components {

void ShowScore::Start()
{
    GameManager* gm = GameManager::Instance();
    // Stored ahead of the base Start, which may need a value before any message has come.
    m_item = gm ? gm->Player() : nullptr;
    ShowValueAnimatedMessaging::Start();
}

int32_t ShowScore::GetValueFromMessage(Players::Messages::PlayerScoreChangedMessage* message)
{
    if (message)
        return message->NewScore();
    const Players::ObjectModel::Player* item = m_item.get();
    // Without a player the score reads 0.
    return item ? item->Score() : 0;
}

void ShowScore::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder =
        registry.Class<ShowScore, Engine::MonoBehaviour>("Brantel.GameStructure.Players.Components.ShowScore");
    RegisterMembers(builder);
}

} // namespace Brantel::GameStructure::Players::Components

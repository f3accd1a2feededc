/*
 * Supplies an animated value display with the player's high score: Start takes the player, and
 * GetValueFromMessage reads the score from a message or, without one, from that player.
 */
#include "Brantel/GameStructure/Players/Components/ShowHighScore.h"

#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/GameManager.h"

namespace Brantel::GameStructure::Players::Components {

void ShowHighScore::Start()
{
    GameManager* gm = GameManager::Instance();
    // Must precede the base Start; a value asked for without a message would otherwise be 0.
    m_item = gm ? gm->Player() : nullptr;
    ShowValueAnimatedMessaging::Start();
}

int32_t ShowHighScore::GetValueFromMessage(Players::Messages::PlayerHighScoreChangedMessage* message)
{
    // The message wins over the player, so the display shows the value that was announced.
    if (message)
        return message->NewHighScore();
    const Players::ObjectModel::Player* item = m_item.get();
    return item ? item->HighScore() : 0;
}

void ShowHighScore::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder =
        registry.Class<ShowHighScore, Engine::MonoBehaviour>("Brantel.GameStructure.Players.Components.ShowHighScore");
    RegisterMembers(builder);
}

} // namespace Brantel::GameStructure::Players::Components

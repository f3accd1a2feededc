/*
 * Sets the player's starting lives and health when a scene's components start, and trades a life
 * for health once health runs out. Each component reaches the player through GamePlayer and does
 * nothing when there is none.
 */
#include "Brantel/GameStructure/Players/Components/LivesAndHealth.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Players::Components {

namespace {

ObjectModel::Player* GamePlayer()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager ? gameManager->Player() : nullptr;
}

} // namespace

void SetLives::Start()
{
    // A player can only have come from an existing game manager, so Instance() needs no second
    // null test here.
    if (ObjectModel::Player* player = GamePlayer())
        player->SetLives(UseGlobalLifeCount ? GameManager::Instance()->DefaultLives() : Lives);
}

void SetLives::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SetLives, Engine::MonoBehaviour>("Brantel.GameStructure.Players.Components.SetLives")
        .Field("UseGlobalLifeCount", &SetLives::UseGlobalLifeCount)
        .Field("Lives", &SetLives::Lives);
}

void SetHealth::Start()
{
    if (ObjectModel::Player* player = GamePlayer())
        player->SetHealth(static_cast<float>(Health));
}

void SetHealth::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SetHealth, Engine::MonoBehaviour>("Brantel.GameStructure.Players.Components.SetHealth")
        .Field("Health", &SetHealth::Health);
}

bool DecreaseLivesWhenHealthIsZero::RunMethod(Messages::HealthChangedMessage* message)
{
    ObjectModel::Player* player = GamePlayer();
    // Health above zero costs nothing; zero and negative values both go on to take a life.
    if (!message || !player || message->NewHealth() > 0)
        return true;
    player->SetLives(player->Lives() - 1);
    // Lives are read again after the decrease. From 2 lives the player drops to 1 and gets health
    // 1; from 1 life the player drops to 0 and health is left as it is.
    if (player->Lives() > 0)
        player->SetHealth(1);
    return true;
}

void DecreaseLivesWhenHealthIsZero::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<DecreaseLivesWhenHealthIsZero, Engine::MonoBehaviour>(
        "Brantel.GameStructure.Players.Components.DecreaseLivesWhenHealthIsZero");
}

} // namespace Brantel::GameStructure::Players::Components

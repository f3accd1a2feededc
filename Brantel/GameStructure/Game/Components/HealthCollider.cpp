/*
 * Adds a signed amount to the player's health when GenericCollider reports an accepted enter, and
 * again for an accepted stay.
 */
#include "Brantel/GameStructure/Game/Components/HealthCollider.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

void HealthCollider::EnterOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void HealthCollider::StayOccurred(Engine::GameObject* other)
{
    (void)other;
    // Repeats for as long as stays are accepted: with the default -0.1, health 0.5 becomes 0.4 on
    // enter and 0.3 after one stay.
    Apply();
}

void HealthCollider::Apply()
{
    if (!GameManager::IsActive())
        return;
    if (auto* player = GameManager::Instance()->Player())
        player->SetHealth(player->Health() + _healthChange);
}

void HealthCollider::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<HealthCollider, GenericCollider>("Brantel.GameStructure.Game.Components.HealthCollider")
        .Field("_healthChange", &HealthCollider::_healthChange);
}

} // namespace Brantel::GameStructure::Game::Components

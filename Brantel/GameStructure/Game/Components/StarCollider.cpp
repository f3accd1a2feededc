/*
 * Awards the configured star of the current level on an accepted enter or stay, after the generic
 * effects have run.
 */
#include "Brantel/GameStructure/Game/Components/StarCollider.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

void StarCollider::EnterOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void StarCollider::StayOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void StarCollider::Apply()
{
    if (!Levels::LevelManager::IsActive())
        return;
    // The level can be absent even while the manager is active, so it is tested separately.
    // Repeated stays call StarWon again with the same number.
    if (auto* level = Levels::LevelManager::Instance()->Level())
        level->StarWon(_starNumber, true);
}

void StarCollider::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<StarCollider, GenericCollider>("Brantel.GameStructure.Game.Components.StarCollider")
        .Field("_starNumber", &StarCollider::_starNumber);
}

} // namespace Brantel::GameStructure::Game::Components

/*
 * Ends the level as lost after an accepted enter or stay, once the base class has run the
 * configured effects.
 */
#include "Brantel/GameStructure/Game/Components/LoseLevelCollider.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

void LoseLevelCollider::EnterOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void LoseLevelCollider::StayOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void LoseLevelCollider::Apply()
{
    // Without an active level manager the contact still has its generic effects, but no game over
    // is requested. The false argument is what differs from WinLevelCollider.
    if (Levels::LevelManager::IsActive())
        Levels::LevelManager::Instance()->GameOver(false, _showDialogDelay);
}

void LoseLevelCollider::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LoseLevelCollider, GenericCollider>("Brantel.GameStructure.Game.Components.LoseLevelCollider")
        .Field("_showDialogDelay", &LoseLevelCollider::_showDialogDelay);
}

} // namespace Brantel::GameStructure::Game::Components

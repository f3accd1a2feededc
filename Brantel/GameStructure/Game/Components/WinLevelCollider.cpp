/*
 * Ends the level as won after an accepted enter or stay, once the base class has run the
 * configured effects.
 */
#include "Brantel/GameStructure/Game/Components/WinLevelCollider.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

void WinLevelCollider::EnterOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void WinLevelCollider::StayOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void WinLevelCollider::Apply()
{
    // The activity test guards the Instance() call; with no active manager the contact keeps its
    // generic effects only. True reports a win, where LoseLevelCollider passes false.
    if (Levels::LevelManager::IsActive())
        Levels::LevelManager::Instance()->GameOver(true, _showDialogDelay);
}

void WinLevelCollider::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<WinLevelCollider, GenericCollider>("Brantel.GameStructure.Game.Components.WinLevelCollider")
        .Field("_showDialogDelay", &WinLevelCollider::_showDialogDelay);
}

} // namespace Brantel::GameStructure::Game::Components

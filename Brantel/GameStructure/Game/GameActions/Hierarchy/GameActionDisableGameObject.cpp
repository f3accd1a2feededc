/*
 * Deactivates the game object that the base class resolves as the target, or logs a warning when
 * there is none.
 */
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionDisableGameObject.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

void GameActionDisableGameObject::Execute(bool isStart)
{
    (void)isStart;
    Engine::GameObject* target = ResolveTarget(true);
    if (!target) {
        // Names both the action class and its owner, so the entry in question can be found among
        // many action lists.
        Debugging::MyDebug::LogWarningF("No Target is specified for the action {0} on {1}", ClassName(), OwnerName());
        return;
    }
    target->SetActive(false);
}

void GameActionDisableGameObject::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameActionDisableGameObject, ObjectModel::AbstractClasses::GameActionTarget>(
        "Brantel.GameStructure.Game.GameActions.Hierarchy.GameActionDisableGameObject");
}

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy

/*
 * Activates the game object that the base class resolves as the target, or logs a warning when
 * there is none.
 */
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionEnableGameObject.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

void GameActionEnableGameObject::Execute(bool isStart)
{
    (void)isStart;
    Engine::GameObject* target = ResolveTarget(true);
    if (!target) {
        // The warning names the action and its owner; returning after it keeps the null target
        // from being used below.
        Debugging::MyDebug::LogWarningF("No Target is specified for the action {0} on {1}", ClassName(), OwnerName());
        return;
    }
    target->SetActive(true);
}

void GameActionEnableGameObject::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameActionEnableGameObject, ObjectModel::AbstractClasses::GameActionTarget>(
        "Brantel.GameStructure.Game.GameActions.Hierarchy.GameActionEnableGameObject");
}

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy

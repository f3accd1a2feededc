/*
 * Applies a stored body type to the 2D rigid body of a resolved target. Execute goes from target
 * to component to setter and stops with a warning at the first one that is missing.
 */
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionPhysics2DRigidbodyType.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

void GameActionPhysics2DRigidbodyType::Execute(bool isStart)
{
    (void)isStart;
    Engine::GameObject* target = ResolveTarget(true);
    if (!target) {
        Debugging::MyDebug::LogWarningF("No Target is specified for the action {0} on {1}", ClassName(), OwnerName());
        return;
    }
    auto* body = target->GetComponent<Engine::Rigidbody2D>();
    // The target is known by now, so this warning names it rather than the action's owner.
    if (!body) {
        Debugging::MyDebug::LogWarningF("No rigidbody found for the action {0} on {1}", ClassName(), target->name());
        return;
    }
    body->SetBodyType(_bodyType);
}

void GameActionPhysics2DRigidbodyType::RegisterType(Engine::TypeRegistry& registry)
{
    // GameActionTarget is registered as the base, so only the body type is added here.
    registry
        .Class<GameActionPhysics2DRigidbodyType, ObjectModel::AbstractClasses::GameActionTarget>(
            "Brantel.GameStructure.Game.GameActions.Hierarchy.GameActionPhysics2DRigidbodyType")
        .Field("_bodyType", &GameActionPhysics2DRigidbodyType::_bodyType);
}

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy

/*
 * Destroys the game object that the base class resolves as the target.
 */
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionDestroyGameObject.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

void GameActionDestroyGameObject::Execute(bool isStart)
{
    (void)isStart;
    // A missing target is skipped silently, unlike in the enable and disable actions, which log a
    // warning for it.
    if (Engine::GameObject* target = ResolveTarget(true))
        Engine::Object::Destroy(target);
}

void GameActionDestroyGameObject::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameActionDestroyGameObject, ObjectModel::AbstractClasses::GameActionTarget>(
        "Brantel.GameStructure.Game.GameActions.Hierarchy.GameActionDestroyGameObject");
}

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy

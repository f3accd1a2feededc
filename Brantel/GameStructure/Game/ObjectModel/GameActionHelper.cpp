/*
 * Drives lists of actions and finds the objects they work on. Executing a list stores the batch's
 * context in each action just before running it. ResolveTarget() later reads the other object from
 * that context, or takes the scene object of the owner set at initialisation.
 */
#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel {

void GameActionHelper::InitialiseGameActions(GameActionReferences& gameActionReferences, Engine::MonoBehaviour* owner)
{
    // Walks the vector by iterator, so an Initialise() must not add entries to this list or remove
    // them.
    for (GameActionReference& reference : gameActionReferences)
        if (GameAction* action = reference.ScriptableObject())
            action->InitialiseInternal(owner);
}

void GameActionHelper::ExecuteGameActions(GameActionReferences& actionReferences, bool isStart)
{
    // Contexts cannot be changed through an action, so one empty context serves every batch
    // that no contact caused; it refers to nothing and outlives every runtime.
    static const GameAction::SharedInvocationContext empty = std::make_shared<const InvocationContext>();
    // This also replaces a context left from an earlier contact, so CollidingGameObject then
    // resolves to none.
    ExecuteGameActions(actionReferences, isStart, empty);
}

void GameActionHelper::ExecuteGameActions(GameActionReferences& actionReferences, bool isStart,
                                          const GameAction::SharedInvocationContext& context)
{
    // By index: an action's effect may add entries to the list it belongs to.
    for (size_t i = 0; i < actionReferences.size(); ++i) {
        GameAction* action = actionReferences[i].ScriptableObject();
        if (!action)
            continue;
        // Must precede the execution, whose effect may read it. The action holds one context, so a
        // delayed effect sees whichever was set last when its wait ends.
        action->SetInvocationContext(context);
        action->ExecuteInternal(isStart);
    }
}

Engine::GameObject* GameActionHelper::ResolveTarget(TargetType targetType, const GameAction& gameAction,
                                                    Engine::GameObject* specified, bool warnIfNull)
{
    // There is no default case: a value such as 3 leaves the switch and reaches the warning, while
    // a listed target that turns out null is returned without one.
    switch (targetType) {
    case TargetType::CollidingGameObject: {
        const auto& context = gameAction.InvocationContext();
        // The context pointer is null until one has been set on the action.
        return context ? context->OtherGameObject.get() : nullptr;
    }
    case TargetType::Specified:
        return specified;
    case TargetType::ThisGameObject: {
        Engine::MonoBehaviour* owner = gameAction.Owner();
        return owner ? owner->gameObject() : nullptr;
    }
    }
    return WarnNoTarget(gameAction, warnIfNull);
}

Engine::GameObject* GameActionHelper::WarnNoTarget(const GameAction& gameAction, bool warnIfNull)
{
    // Null is returned with or without the warning, so callers can return this result directly.
    if (warnIfNull)
        Debugging::MyDebug::LogWarningF("No Target is specified for the action {0} on {1}", gameAction.ClassName(),
                                        gameAction.OwnerName());
    return nullptr;
}

void GameActionHelper::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<TargetType>("Brantel.GameStructure.Game.ObjectModel.GameActionHelper.TargetType",
                              {{"ThisGameObject", TargetType::ThisGameObject},
                               {"Specified", TargetType::Specified},
                               {"CollidingGameObject", TargetType::CollidingGameObject}});
}

} // namespace Brantel::GameStructure::Game::ObjectModel

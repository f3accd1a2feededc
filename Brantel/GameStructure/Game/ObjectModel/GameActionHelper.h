#pragma once
// The list operations runners use on their actions, and how an action finds the scene object
// it works on.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionReference.h"
#include "Engine/Core/GameObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::ObjectModel {

class GameActionHelper {
public:
    enum class TargetType : int32_t { ThisGameObject = 0, Specified = 1, CollidingGameObject = 2 };

    using GameActionReferences = std::vector<GameActionReference>;
    using InvocationContext = GameAction::GameActionInvocationContext;

    /// Makes `owner` the owner of every action of the list, in order; empty entries are skipped.
    static void InitialiseGameActions(GameActionReferences& gameActionReferences, Engine::MonoBehaviour* owner);
    /// Executes the list with a context that has no other object.
    static void ExecuteGameActions(GameActionReferences& actionReferences, bool isStart);
    /// Executes the list in order, every action seeing `context`; delayed actions return at once.
    static void ExecuteGameActions(GameActionReferences& actionReferences, bool isStart,
                                   const GameAction::SharedInvocationContext& context);

    /// The scene object `targetType` names for `gameAction`; none (with a warning when asked
    /// for) for a value outside the enumeration.
    static Engine::GameObject* ResolveTarget(TargetType targetType, const GameAction& gameAction,
                                             Engine::GameObject* specified, bool warnIfNull);
    /// As ResolveTarget, but the component of kind T on the owner's or the other object.
    template <class T>
    static T* ResolveTargetComponent(TargetType targetType, const GameAction& gameAction, T* specified, bool warnIfNull)
    {
        switch (targetType) {
        case TargetType::Specified:
            return specified;
        case TargetType::ThisGameObject:
        case TargetType::CollidingGameObject: {
            Engine::GameObject* target = ResolveTarget(targetType, gameAction, nullptr, warnIfNull);
            return target ? target->GetComponent<T>() : nullptr;
        }
        }
        WarnNoTarget(gameAction, warnIfNull);
        return nullptr;
    }

    /// Registers TargetType.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static Engine::GameObject* WarnNoTarget(const GameAction& gameAction, bool warnIfNull);
};

} // namespace Brantel::GameStructure::Game::ObjectModel

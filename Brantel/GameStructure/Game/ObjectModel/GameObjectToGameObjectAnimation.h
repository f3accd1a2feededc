#pragma once
// How one scene object gives way to another. The animated modes are settings kept for stored
// scenes; every swap is immediate.

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/FieldInfo.h"

#include <cstdint>

namespace Engine {
class MonoBehaviour;
class TypeRegistry;
} // namespace Engine

namespace Brantel::GameStructure::Game::ObjectModel {

class GameObjectToGameObjectAnimation {
public:
    enum class AnimationModeType : int32_t { Immediate = 0, Glidework = 1 };
    enum class TransitionOrderType : int32_t { OutIn = 0, Parallel = 1 };

    AnimationModeType AnimationMode() const { return _animationMode; }
    void SetAnimationMode(AnimationModeType value) { _animationMode = value; }
    TransitionOrderType TransitionOrder() const { return _transitionOrder; }
    void SetTransitionOrder(TransitionOrderType value) { _transitionOrder = value; }

    /// Swaps immediately whatever the mode, order and isStart say.
    void AnimatedSwap(Engine::MonoBehaviour* controller, Engine::GameObject* fromGameObject,
                      Engine::GameObject* toGameObject, bool isStart);
    /// Deactivates `fromGameObject`, then activates `toGameObject`; either may be none.
    static void SwapImmediately(Engine::GameObject* fromGameObject, Engine::GameObject* toGameObject);

    static void DescribeFields(Engine::RecordFields<GameObjectToGameObjectAnimation>& fields)
    {
        fields.Field("_animationMode", &GameObjectToGameObjectAnimation::_animationMode)
            .Field("_transitionOrder", &GameObjectToGameObjectAnimation::_transitionOrder);
    }
    /// Registers the two enumerations.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    AnimationModeType _animationMode = AnimationModeType::Immediate;
    TransitionOrderType _transitionOrder = TransitionOrderType::OutIn;
};

} // namespace Brantel::GameStructure::Game::ObjectModel

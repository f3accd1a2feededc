#pragma once
// Routines that move, scale or wait over successive frames, for a behaviour to run with
// StartCoroutine. Frame time is the scaled game time of each frame. Transforms are held weakly:
// a routine whose transform is destroyed ends.

#include "Engine/Core/Coroutine.h"
#include "Engine/Core/Math.h"

#include <functional>

namespace Engine {
class Behaviour;
class Transform;
} // namespace Engine

namespace Brantel::Display {

class CoRoutines {
public:
    /// Ends at the first step where the accumulated frame time is no longer below `duration`.
    static Engine::Coroutine Wait(float duration);
    static Engine::Coroutine MoveToPosition(Engine::Transform* transform, Engine::Vector3 target, float duration);
    /// The same for the local scale.
    static Engine::Coroutine Scale(Engine::Transform* transform, Engine::Vector3 scaleTarget, float duration);
    static Engine::Coroutine MoveToPositionAndScale(Engine::Transform* transform, Engine::Vector3 targetPosition,
                                                    Engine::Vector3 targetScale, float duration);
    /// The nested moves run inside the routine that the component started (`component` names
    /// who runs them and is not otherwise used).
    static Engine::Coroutine DelayedMoveToPosition(Engine::Behaviour* component, float wait,
                                                   Engine::Transform* transform, Engine::Vector3 target,
                                                   float duration);
    static Engine::Coroutine MoveToPositionAndBack(Engine::Behaviour* component, Engine::Transform* transform,
                                                   Engine::Vector3 target, float duration);
    /// Scales to `vector`, then destroys the transform's object if it still exists.
    static Engine::Coroutine ScaleThenDestroy(Engine::Behaviour* component, Engine::Transform* transform,
                                              Engine::Vector3 vector, float duration);
    /// Calls back after `delay` seconds, or at the first step when the delay is about 0.
    static Engine::Coroutine DelayedCallback(float delay, std::function<void()> callback);
};

} // namespace Brantel::Display

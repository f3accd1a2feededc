/*
 * Animates transforms over frames with coroutines that await one another. The move and scale
 * routines read the start value, let Progress apply an interpolated value once per frame, and then
 * set the exact target if the transform still exists. The combined routines await these simpler
 * ones in sequence. Transforms are kept in a Ref across each suspension and tested again
 * afterwards, because they may be destroyed in between.
 */
#include "Brantel/Display/CoRoutines.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <utility>

namespace Brantel::Display {

namespace {

// Only the upper end is clamped, since the last step usually overshoots: a progress of 1.2 gives
// exactly the value for 1.
Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, float t)
{
    return from + (to - from) * std::min(t, 1.0f);
}

// Steps `apply(progress)` until progress reaches 1; false when the transform went first.
template <class Apply>
Engine::Coroutine Progress(Engine::Ref<Engine::Transform> transform, float duration, Apply apply, bool* finished)
{
    // Progress grows before it is applied, so the first step already moves. With a duration of 1
    // and frames of 0.4 the steps are 0.4, 0.8 and 1.2. A duration of zero or less finishes in one
    // step and avoids the division; a frame time of 0 leaves progress where it is.
    float progress = 0;
    while (progress < 1) {
        progress += duration > 0 ? Engine::Time::deltaTime() / duration : 1.0f;
        // Tested at every step because the transform can disappear while the routine is suspended.
        if (!transform) {
            *finished = false;
            co_return;
        }
        apply(*transform, progress);
        // Also waits after the final step, which is why `finished` is set from a fresh test of the
        // transform once the loop ends.
        co_await Engine::NextFrame();
    }
    *finished = static_cast<bool>(transform);
}

} // namespace

Engine::Coroutine CoRoutines::Wait(float duration)
{
    float timer = 0;
    // Suspends before adding, so the frame in which the wait starts is not counted. A duration of
    // zero or less ends without suspending.
    while (timer < duration) {
        co_await Engine::NextFrame();
        timer += Engine::Time::deltaTime();
    }
}

Engine::Coroutine CoRoutines::MoveToPosition(Engine::Transform* transform, Engine::Vector3 target, float duration)
{
    // Taken before the first suspension; after that only the Ref is used, not the raw pointer. A
    // null transform ends the routine at once.
    Engine::Ref<Engine::Transform> held = transform;
    if (!held)
        co_return;
    const Engine::Vector3 start = held->position();
    // Progress writes here through a pointer. The variable stays valid because this routine is
    // suspended, not ended, while it awaits.
    bool finished = false;
    co_await Progress(
        held, duration, [=](Engine::Transform& t, float p) { t.SetPosition(Lerp(start, target, p)); }, &finished);
    // Sets the target itself, because the interpolation can miss it by a rounding error.
    if (finished)
        held->SetPosition(target);
}

Engine::Coroutine CoRoutines::Scale(Engine::Transform* transform, Engine::Vector3 scaleTarget, float duration)
{
    Engine::Ref<Engine::Transform> held = transform;
    if (!held)
        co_return;
    // Read once, so the path is fixed; a scale set by other code along the way is overwritten at
    // the next step.
    const Engine::Vector3 start = held->localScale();
    bool finished = false;
    co_await Progress(
        held, duration, [=](Engine::Transform& t, float p) { t.SetLocalScale(Lerp(start, scaleTarget, p)); },
        &finished);
    if (finished)
        held->SetLocalScale(scaleTarget);
}

Engine::Coroutine CoRoutines::MoveToPositionAndScale(Engine::Transform* transform, Engine::Vector3 targetPosition,
                                                     Engine::Vector3 targetScale, float duration)
{
    Engine::Ref<Engine::Transform> held = transform;
    if (!held)
        co_return;
    const Engine::Vector3 startPosition = held->position();
    const Engine::Vector3 startScale = held->localScale();
    bool finished = false;
    // A single Progress drives both values, so position and scale stay in step and finish in the
    // same frame.
    co_await Progress(
        held, duration,
        [=](Engine::Transform& t, float p) {
            t.SetPosition(Lerp(startPosition, targetPosition, p));
            t.SetLocalScale(Lerp(startScale, targetScale, p));
        },
        &finished);
    if (finished) {
        held->SetPosition(targetPosition);
        held->SetLocalScale(targetScale);
    }
}

Engine::Coroutine CoRoutines::DelayedMoveToPosition(Engine::Behaviour* component, float wait,
                                                    Engine::Transform* transform, Engine::Vector3 target,
                                                    float duration)
{
    (void)component;
    Engine::Ref<Engine::Transform> held = transform;
    // The move reads its start position only after this wait, so it begins wherever the transform
    // is by then.
    co_await Wait(wait);
    co_await MoveToPosition(held.get(), target, duration);
}

Engine::Coroutine CoRoutines::MoveToPositionAndBack(Engine::Behaviour* component, Engine::Transform* transform,
                                                    Engine::Vector3 target, float duration)
{
    (void)component;
    Engine::Ref<Engine::Transform> held = transform;
    if (!held)
        co_return;
    // Saved before the first move, since it is the target of the second. Each leg takes the full
    // `duration`, so the round trip lasts about twice as long.
    const Engine::Vector3 start = held->position();
    co_await MoveToPosition(held.get(), target, duration);
    co_await MoveToPosition(held.get(), start, duration);
}

Engine::Coroutine CoRoutines::ScaleThenDestroy(Engine::Behaviour* component, Engine::Transform* transform,
                                               Engine::Vector3 vector, float duration)
{
    (void)component;
    Engine::Ref<Engine::Transform> held = transform;
    // Scale also returns when the transform was destroyed midway, hence the test before the object
    // is destroyed.
    co_await Scale(held.get(), vector, duration);
    if (held)
        Engine::Object::Destroy(held->gameObject());
}

Engine::Coroutine CoRoutines::DelayedCallback(float delay, std::function<void()> callback)
{
    // A delay of about 0 skips the suspension, so the callback runs without waiting for a frame.
    if (!Engine::Mathf::Approximately(delay, 0))
        co_await Engine::WaitForSeconds(delay);
    // Calling an empty std::function would throw, so a missing callback is skipped.
    if (callback)
        callback();
}

} // namespace Brantel::Display

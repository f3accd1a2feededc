#pragma once
// A component that can be enabled and receives the lifecycle calls. Each hook's guarantee:
//
//   Awake                once, when the behaviour is created on an active object or its object
//                        first becomes active; for a scene load (or a batch, or a subtree that
//                        becomes active), for all of it in execution order before any OnEnable.
//                        Other components of the object exist.
//   OnEnable             each time the behaviour becomes enabled while its object is active.
//   Start                once, at the beginning of the first frame in which it is enabled and
//                        active, before its first Update.
//   FixedUpdate          every fixed step (zero or more per frame), before contacts.
//   Update               every frame, after input and pointer events.
//   LateUpdate           every frame, after Update and the routines.
//   OnDisable            each time it stops being enabled-and-active; always before OnDestroy.
//   OnDestroy            once, when it is removed, if Awake ran.
//   OnApplicationPause   on pause (true) and resume (false), for every awake behaviour.
//   OnApplicationQuit    once when the application quits, for every awake behaviour.
//
// Per-frame hooks are scheduled only for types that override them. Overrides must be public.

#include "Engine/Core/Component.h"
#include "Engine/Core/Coroutine.h"

#include <array>
#include <typeinfo>
#include <vector>

namespace Engine {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
struct FrameRunners;

class Behaviour : public Component {
public:
    ~Behaviour() override;
    Behaviour* AsBehaviour() final { return this; }

    bool enabled() const { return m_enabled; }
    /// Takes effect at once, also from inside a hook: a started behaviour enabled during a phase is
    /// still called in it if its turn has not passed; a disabled one is skipped. Routines go on.
    void SetEnabled(bool enabled);
    /// Enabled, its object active in the hierarchy, and not yet removed.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    /// Walks of this type's per-frame calls that call it directly (see HookRunner.h); none by
    /// default, for calls through the vtable.
    virtual const FrameRunners* frameRunners() const { return nullptr; }

    // Contacts (the other shape, or the collision with the other shape), 3D then 2D.
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

    // Pointer calls on the shape of this object (through the main camera).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

    /// Runs `routine` now up to its first wait; returns a handle for StopCoroutine. A routine
    /// started on an inactive object does not start (logged) and the handle is empty.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    bool awoken() const { return m_awoken; }
    /// Started and enabled-and-active: what the per-frame calls require.
    bool frameActive() const { return m_frameActive; }
    bool started() const { return m_started; }
    uint32_t frameHookMask() const { return m_hookMask; }
    int32_t executionOrder() const { return m_executionOrder; }

    /// Set by AddComponent and by the registry's factory from the concrete type.
    void SetScheduling(uint32_t hookMask, int32_t executionOrder)
    {
        m_hookMask = hookMask;
        m_executionOrder = executionOrder;
    }

private:
    friend class Runtime;
    friend class GameObject;
    friend class HookSchedule;
    friend class RoutineScheduler;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_enabledCalled = false; // OnEnable ran without a matching OnDisable
    bool m_destroyCalled = false;
    bool m_inBatch = false;
    uint32_t m_hookMask = 0;
    int32_t m_executionOrder = 0;
    std::array<int32_t, 3> m_hookSlot{-1, -1, -1};
    const std::type_info* m_scheduledType = nullptr; // the dynamic type, taken when first scheduled
    std::vector<CoroutineHandle> m_routines;
};

/// A behaviour whose only job is to hold data and hooks (the usual base of scripts).
class MonoBehaviour : public Behaviour {};

} // namespace Engine

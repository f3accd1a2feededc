#pragma once
// Base of components that do one piece of work at a chosen point of their life: at creation, on
// every enable, at the first frame, every frame, or at the first frame and then periodically.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Coroutine.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameObjects::Components::AbstractClasses {

class RunOnState : public Engine::MonoBehaviour {
public:
    // Periodically is 100 in stored scenes; the gap is deliberate.
    enum class RunType : int32_t { OnAwake = 0, OnEnable = 1, OnStart = 2, OnUpdate = 3, Periodically = 100 };

    RunType Run = RunType::OnAwake;
    /// Seconds of game time between runs when Run is Periodically.
    float RunFrequency = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    /// The work itself.
    virtual void RunMethod() = 0;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Coroutine RunPeriodically();
    void StartPeriodicRun();

    Engine::CoroutineHandle m_periodicRun;
};

} // namespace Brantel::GameObjects::Components::AbstractClasses

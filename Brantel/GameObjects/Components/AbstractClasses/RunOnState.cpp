#include "Brantel/GameObjects/Components/AbstractClasses/RunOnState.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components::AbstractClasses {

void RunOnState::Awake()
{
    if (Run == RunType::OnAwake)
        RunMethod();
}

void RunOnState::OnEnable()
{
    if (Run == RunType::OnEnable)
        RunMethod();
    // Deactivation ends the routine; once started, each enable begins it afresh.
    else if (Run == RunType::Periodically && started())
        StartPeriodicRun();
}

void RunOnState::OnDisable()
{
    // Disabling the component alone would leave the routine going, and the next enable would add a second.
    StopCoroutine(m_periodicRun);
    m_periodicRun = {};
}

void RunOnState::Start()
{
    if (Run == RunType::Periodically)
        StartPeriodicRun();
    else if (Run == RunType::OnStart)
        RunMethod();
}

void RunOnState::StartPeriodicRun()
{
    StopCoroutine(m_periodicRun);
    m_periodicRun = StartCoroutine(RunPeriodically());
}

void RunOnState::Update()
{
    if (Run == RunType::OnUpdate)
        RunMethod();
}

Engine::Coroutine RunOnState::RunPeriodically()
{
    // Routines end with their component, so `this` is valid whenever the routine resumes.
    while (true) {
        RunMethod();
        co_await Engine::WaitForSeconds(RunFrequency);
    }
}

void RunOnState::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<RunType>("Brantel.GameObjects.Components.AbstractClasses.RunOnState.RunType",
                           {{"OnAwake", RunType::OnAwake},
                            {"OnEnable", RunType::OnEnable},
                            {"OnStart", RunType::OnStart},
                            {"OnUpdate", RunType::OnUpdate},
                            {"Periodically", RunType::Periodically}});
    registry.Class<RunOnState, Engine::MonoBehaviour>("Brantel.GameObjects.Components.AbstractClasses.RunOnState")
        .Field("Run", &RunOnState::Run)
        .Field("RunFrequency", &RunOnState::RunFrequency);
}

} // namespace Brantel::GameObjects::Components::AbstractClasses

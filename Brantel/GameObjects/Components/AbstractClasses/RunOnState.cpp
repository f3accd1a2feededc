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
}

void RunOnState::Start()
{
    if (Run == RunType::Periodically)
        StartCoroutine(RunPeriodically());
    else if (Run == RunType::OnStart)
        RunMethod();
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

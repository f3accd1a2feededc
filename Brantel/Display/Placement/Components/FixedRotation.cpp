#include "Brantel/Display/Placement/Components/FixedRotation.h"

#include "Brantel/Display/Placement/Components/FixedMovement.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/HookRunner.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Placement::Components {

void FixedRotation::Update()
{
    if (OnlyWhenLevelRunning && !IsLevelRunning())
        return;
    const Engine::Vector3 step = Engine::Vector3(XAngle, YAngle, ZAngle) * Engine::Time::deltaTime();
    // Frames of equal length turn by the same rotation: it is built only when the step changes.
    if (step != m_step) [[unlikely]]
        SetStep(step);
    Engine::GameObject* go = gameObject();
    Engine::Transform* own = go->transform();
    // Kept small so the walk of all rotators can inline it; the rarer cases are out of line.
    if (Space != Engine::Space::Self && !go->parentObject()) [[likely]]
        own->SetLocalRotation(glm::normalize(m_stepRotation * own->localRotation()));
    else
        TurnOther(own);
}

void FixedRotation::SetStep(Engine::Vector3 step)
{
    m_step = step;
    m_stepRotation = Engine::EulerToQuaternion(step);
}

void FixedRotation::TurnOther(Engine::Transform* own) const
{
    if (Space == Engine::Space::Self)
        own->SetLocalRotation(glm::normalize(own->localRotation() * m_stepRotation));
    else
        own->SetRotation(m_stepRotation * own->rotation());
}

// Movers come in hundreds: walk them with Update inlined.
const Engine::FrameRunners* FixedRotation::frameRunners() const { return &Engine::FrameRunnersOf<FixedRotation>; }

void FixedRotation::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<Engine::Space>("Engine.Space", {{"World", Engine::Space::World}, {"Self", Engine::Space::Self}});
    registry.Class<FixedRotation, Engine::MonoBehaviour>("Brantel.Display.Placement.Components.FixedRotation")
        .Field("Space", &FixedRotation::Space)
        .Field("XAngle", &FixedRotation::XAngle)
        .Field("YAngle", &FixedRotation::YAngle)
        .Field("ZAngle", &FixedRotation::ZAngle)
        .Field("OnlyWhenLevelRunning", &FixedRotation::OnlyWhenLevelRunning);
}

} // namespace Brantel::Display::Placement::Components

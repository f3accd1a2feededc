#include "Brantel/Display/Placement/Components/FixedRotation.h"

#include "Brantel/Display/Placement/Components/FixedMovement.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Placement::Components {

void FixedRotation::Update()
{
    if (OnlyWhenLevelRunning && !IsLevelRunning())
        return;
    const float dt = Engine::Time::deltaTime();
    transform()->Rotate(Engine::Vector3(XAngle, YAngle, ZAngle) * dt, Space == Engine::Space::World);
}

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

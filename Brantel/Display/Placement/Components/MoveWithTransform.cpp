#include "Brantel/Display/Placement/Components/MoveWithTransform.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <glm/gtx/compatibility.hpp>

namespace Brantel::Display::Placement::Components {

void MoveWithTransform::Start()
{
    // Without a target there is nothing to keep a distance to; the offset stays zero.
    if (Engine::Transform* target = Target.get())
        m_offset = transform()->position() - target->position();
}

void MoveWithTransform::FixedUpdate()
{
    Engine::Transform* target = Target.get();
    if (!target)
        return;
    Engine::Transform* own = transform();
    const Engine::Vector3 current = own->position();
    const Engine::Vector3 targetPosition = target->position();
    // A frozen axis holds its place. Adding the start offset to it as well (own y + offset y, as
    // first specified) moved it by the offset every step, so a camera above its target climbed
    // without end.
    const Engine::Vector3 follow = targetPosition + m_offset;
    const Engine::Vector3 goal(FreezeX ? current.x : follow.x, FreezeY ? current.y : follow.y,
                               FreezeZ ? current.z : follow.z);
    const float t = Engine::Mathf::Clamp01(Smoothing * Engine::Time::fixedDeltaTime());
    own->SetPosition(current + (goal - current) * t);
}

void MoveWithTransform::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<MoveWithTransform, Engine::MonoBehaviour>("Brantel.Display.Placement.Components.MoveWithTransform")
        .Field("Target", &MoveWithTransform::Target)
        .Field("Smoothing", &MoveWithTransform::Smoothing)
        .Field("FreezeX", &MoveWithTransform::FreezeX)
        .Field("FreezeY", &MoveWithTransform::FreezeY)
        .Field("FreezeZ", &MoveWithTransform::FreezeZ);
}

} // namespace Brantel::Display::Placement::Components

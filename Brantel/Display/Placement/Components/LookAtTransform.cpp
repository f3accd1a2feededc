/*
 * Turns the object towards a target's current position in LateUpdate.
 */
#include "Brantel/Display/Placement/Components/LookAtTransform.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Placement::Components {

void LookAtTransform::LateUpdate()
{
    // The reference is read again each frame, so a target can be set or cleared at run time;
    // without one the object keeps its last rotation.
    if (Engine::Transform* target = LookAtTansform.get())
        transform()->LookAt(target->position());
}

void LookAtTransform::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LookAtTransform, Engine::MonoBehaviour>("Brantel.Display.Placement.Components.LookAtTransform")
        .Field("LookAtTansform", &LookAtTransform::LookAtTansform);
}

} // namespace Brantel::Display::Placement::Components

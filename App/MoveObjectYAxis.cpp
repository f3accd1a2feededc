/*
 * OnMouseDown records where the pointer starts, and OnMouseDrag turns each vertical step since
 * then into height.
 */
#include "App/MoveObjectYAxis.h"

#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>

void MoveObjectYAxis::OnMouseDown() { lastMousePos = Engine::Input::mousePosition(); }

void MoveObjectYAxis::OnMouseDrag()
{
    const Engine::Vector3 pointer = Engine::Input::mousePosition();
    // A step of 20 pixels upwards at dragSpeed 0.05 raises the object by 1 unit.
    const Engine::Vector3 delta = pointer - lastMousePos;
    Engine::Vector3 position = transform()->position();
    // Limits the wrong way round would make clamp undefined; the lower one wins then.
    position.y = std::max(minY, std::min(position.y + delta.y * dragSpeed, maxY));
    transform()->SetPosition(position);
    // Stored even when the height was limited, so dragging back moves the object at once.
    lastMousePos = pointer;
}

void MoveObjectYAxis::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<MoveObjectYAxis, Engine::MonoBehaviour>("MoveObjectYAxis")
        .Field("dragSpeed", &MoveObjectYAxis::dragSpeed)
        .Field("minY", &MoveObjectYAxis::minY)
        .Field("maxY", &MoveObjectYAxis::maxY);
}

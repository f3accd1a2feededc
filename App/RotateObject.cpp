#include "App/RotateObject.h"

#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"

void RotateObject::OnMouseDrag()
{
    const float axis = Engine::Input::GetAxis("Mouse X");
    // Dragging right turns the front towards the right, as if pushing the model round.
    transform()->Rotate(Engine::Vector3(0, 1, 0), -(axis * rotSpeed), true);
}

void RotateObject::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<RotateObject, Engine::MonoBehaviour>("RotateObject").Field("rotSpeed", &RotateObject::rotSpeed);
}

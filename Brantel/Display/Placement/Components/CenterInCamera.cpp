/*
 * Places the object at the main camera's x and y plus an offset, again in every Update. Without a
 * main camera the object stays where it is.
 */
#include "Brantel/Display/Placement/Components/CenterInCamera.h"

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Placement::Components {

void CenterInCamera::Update()
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera)
        return;
    const Engine::Vector3 cameraPosition = camera->transform()->position();
    Engine::Transform* own = transform();
    // x and y start from the camera each time, so their offsets do not add up over frames; z
    // starts from the object's own position.
    own->SetPosition(
        Engine::Vector3(cameraPosition.x + Offset.x, cameraPosition.y + Offset.y, own->position().z + Offset.z));
}

void CenterInCamera::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<CenterInCamera, Engine::MonoBehaviour>("Brantel.Display.Placement.Components.CenterInCamera")
        .Field("Offset", &CenterInCamera::Offset);
}

} // namespace Brantel::Display::Placement::Components

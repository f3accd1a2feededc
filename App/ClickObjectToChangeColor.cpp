#include "App/ClickObjectToChangeColor.h"

#include "App/MaterialCycle.h"
#include "App/MoveObjectYAxis.h"
#include "App/RotateObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <cmath>
#include <string>

void ClickObjectToChangeColor::Start()
{
    rend = GetComponent<Engine::Renderer>();
    if (rend)
        rend->SetEnabled(true);
}

namespace {

// The model's own components, on a parent: a part passes its drags on to them.
template <class T>
T* OnModel(const Engine::GameObject& part)
{
    const Engine::Transform* parent = part.transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<T>() : nullptr;
}

} // namespace

void ClickObjectToChangeColor::OnMouseDown()
{
    if (!Engine::Input::GetMouseButtonDown(0))
        return;
    m_pressed = true;
    m_dragging = false;
    m_pressAt = Engine::Input::mousePosition();
    if (auto* lift = OnModel<MoveObjectYAxis>(*gameObject()))
        lift->OnMouseDown();
}

void ClickObjectToChangeColor::OnMouseDrag()
{
    if (!m_pressed)
        return;
    if (!m_dragging) {
        const Engine::Vector3 moved = Engine::Input::mousePosition() - m_pressAt;
        m_dragging = std::hypot(moved.x, moved.y) > tapSlop;
    }
    // Lifting works on the distance since the press, so none of it is lost to the slop; the
    // turn reads this frame's movement and starts from here.
    if (!m_dragging)
        return;
    if (auto* turn = OnModel<RotateObject>(*gameObject()))
        turn->OnMouseDrag();
    if (auto* lift = OnModel<MoveObjectYAxis>(*gameObject()))
        lift->OnMouseDrag();
}

void ClickObjectToChangeColor::OnMouseUp()
{
    // Judged on the frames the press was held: in the frame of the release the pointer may
    // already be where the next press goes.
    const bool tap = m_pressed && !m_dragging;
    m_pressed = m_dragging = false;
    if (tap)
        ChangeColor();
}

void ClickObjectToChangeColor::ChangeColor()
{
    if (materials.empty())
        return;
    index = NextMaterialIndex(index, static_cast<int32_t>(materials.size()));
    Engine::Log::Message(std::to_string(index));
    if (rend)
        rend->SetSharedMaterial(materials[static_cast<size_t>(index - 1)].get());
}

void ClickObjectToChangeColor::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ClickObjectToChangeColor, Engine::MonoBehaviour>("ClickObjectToChangeColor")
        .Field("materials", &ClickObjectToChangeColor::materials)
        .Field("index", &ClickObjectToChangeColor::index)
        .Field("tapSlop", &ClickObjectToChangeColor::tapSlop)
        .Method("ChangeColor", &ClickObjectToChangeColor::ChangeColor);
}

#pragma once
// Tapping the object's shape shows the next of a list of materials on the object's renderer.
// A tap is a press and release that moved less than `tapSlop` pixels; a press that moves
// further is a drag, which turns and lifts the model the part belongs to (the turning and
// lifting components on its parents) instead, so a model can be turned from any part.

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

class ClickObjectToChangeColor : public Engine::MonoBehaviour {
public:
    /// The materials to cycle.
    std::vector<Engine::Ref<Engine::Material>> materials;
    /// The renderer of this object, fetched (and enabled) when first enabled.
    Engine::Ref<Engine::Renderer> rend;
    /// Position (from 1) of the material shown; the object starts on the first.
    int32_t index = 1;
    /// Pointer movement, in screen pixels, beyond which a press is a drag and not a tap.
    float tapSlop = 12;

    void Start() override;
    /// A primary-button press over the shape starts a tap (or a drag).
    void OnMouseDown() override;
    void OnMouseDrag() override;
    /// Cycles when the press ends as a tap.
    void OnMouseUp() override;
    /// Moves to the next material and applies it as the renderer's shared material.
    void ChangeColor();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool m_pressed = false;
    bool m_dragging = false;
    Engine::Vector3 m_pressAt;
};

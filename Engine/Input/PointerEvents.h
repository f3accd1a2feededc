#pragma once
// The pointer calls on shapes: each frame the primary pointer is cast through the main camera;
// the object whose 3D or 2D shape is nearest gets OnMouseEnter/OnMouseExit as the pointer
// arrives and leaves, OnMouseDown when the primary button goes down over it, OnMouseDrag on
// each later frame while the button stays held, and OnMouseUp (with OnMouseUpAsButton when
// released over it) when the button comes up. Only enabled behaviours are called.
//
// While the pointer is over an interactive UI element (as the UI says through the predicate),
// nothing is hovered and no press starts; a press already under way still drags and ends.

#include "Engine/Core/Object.h"
#include "Engine/Core/Math.h"

#include <functional>

namespace Engine {

class GameObject;
class InputSystem;

class PointerEvents {
public:
    /// Asked once per frame with the pointer position; true blocks the shapes.
    using OverUiPredicate = std::function<bool(Vector2 pointer)>;
    /// Process-wide; reset with every runtime.
    static void SetPointerOverUi(OverUiPredicate predicate);

    /// The object whose shape is under a screen point through the main camera, or none.
    static GameObject* PickObject(Vector2 screenPoint);

    void Process(const InputSystem& input);
    GameObject* hovered() const { return m_hovered.get(); }
    GameObject* pressed() const { return m_pressed.get(); }

private:
    void Press(GameObject* under);
    void Release();
    Ref<GameObject> m_hovered;
    Ref<GameObject> m_pressed;
};

} // namespace Engine

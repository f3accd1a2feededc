#pragma once
// Turns the pointer into UI events each frame. The pointer is cast through every root canvas,
// top-most graphic first; the objects under it get enter and exit as it moves, a press goes to
// the first object up from the hit that handles presses (and selects the first selectable one
// up, deselecting the previous selection), the release goes back to it, and a click follows when
// the pointer comes up over the same click handler. Holding and moving past a few pixels starts
// a drag on the first drag handler up from the press.

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/EventInterfaces.h"

#include <vector>

namespace Engine {

class Graphic;
class TypeRegistry;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

class EventSystem : public Behaviour {
public:
    static constexpr int32_t ExecutionOrder = -1000;

    /// The most recently enabled event system, or none.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    /// Deselects the previous object and selects `go` (none clears the selection).
    void SetSelectedGameObject(GameObject* go);
    /// Pixels the pointer must move while held before a drag starts.
    int32_t pixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int32_t v) { m_dragThreshold = v; }

    /// The graphics under a screen point that the pointer can hit, top-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    /// RaycastAll, cast once per frame and point and shared by everything that asks in that
    /// frame until the UI reports a change.
    static const std::vector<RaycastResult>& FrameRaycast(Vector2 screenPoint);
    /// True when the top-most hit belongs to an element that takes pointer events.
    static bool IsPointerOverInteractiveUi(Vector2 screenPoint);
    /// True when the pointer is over any UI element the ray cast can hit.
    bool IsPointerOverGameObject() const;

    /// Processes one frame of pointer input (called from Update).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void RegisterType(TypeRegistry& registry);

private:
    void UpdateHover(GameObject* hit);
    void Press(GameObject* hit);
    void Release(GameObject* hit);

    PointerEventData m_pointer;
    std::vector<Ref<GameObject>> m_hovered;
    Ref<GameObject> m_selected;
    Ref<GameObject> m_clickHandler;
    bool m_pressing = false;
    bool m_selecting = false;
    int32_t m_dragThreshold = 10;
};

} // namespace Engine

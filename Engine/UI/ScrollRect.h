#pragma once
// Moves its content inside a viewport when dragged. Normalised positions run 0..1 from the
// content's left (bottom) edge at the viewport's left (bottom) edge to its right (top) edge at
// the viewport's. Clamped content never leaves the viewport; elastic content may be pulled
// beyond and springs back after release; unrestricted content goes anywhere.

#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ValueEvent.h"

#include "Engine/Core/Behaviour.h"

namespace Engine {

class TypeRegistry;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    /// The visible area; the scroll rect's own rectangle when none.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic spring takes to settle, roughly.
    float elasticity = 0.1f;
    ValueEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;

    static void RegisterType(TypeRegistry& registry);

private:
    RectTransform* View() const;
    /// Content and view bounds in the view's local units.
    void Bounds(Rect& contentBounds, Rect& viewBounds) const;
    float Normalised(int axis) const;
    void SetNormalised(int axis, float v);
    /// How far the content must move along `axis` to be back inside the view (0 when inside).
    float Overshoot(int axis) const;
    void MoveContent(Vector2 localDelta);

    bool m_dragging = false;
};

} // namespace Engine

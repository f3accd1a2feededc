/*
 * Scrolls a content rectangle behind a view by changing the content's anchored position. Bounds
 * measures both in the view's local units; the normalised positions and the overshoot are derived
 * from that measurement. Every move goes through MoveContent, which also raises onValueChanged.
 * Dragging moves the content directly: Clamped pushes any overshoot back in the same call, while
 * Elastic lets it stand until the drag ends and LateUpdate eases it back over several frames.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <cmath>

namespace Engine {

// Without a viewport the scroll rect's own rectangle is the view. The result is null if that is
// not a RectTransform either, so callers check it.
RectTransform* ScrollRect::View() const
{
    if (RectTransform* v = viewport.get())
        return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Leaves both rectangles as they were passed in when the view or the content is missing.
void ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const
{
    RectTransform* view = View();
    RectTransform* c = content.get();
    if (!view || !c)
        return;
    // Both chains are refreshed first, so the conversion below works with the parents' present
    // sizes.
    view->RefreshChain();
    c->RefreshChain();
    viewBounds = view->rect();
    const auto corners = c->GetWorldCorners();
    // Two opposite corners describe the content as long as it is not rotated against the view.
    // Taking the minimum and the absolute size copes with a mirrored axis.
    const Vector3 lo = view->InverseTransformPoint(corners[0]);
    const Vector3 hi = view->InverseTransformPoint(corners[2]);
    contentBounds = Rect{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
}

// Share of the hidden length lying before the view's left or bottom edge. Content 1000 long in a
// view of 400 hides 600; if it starts 150 before the view, the result is 0.25.
float ScrollRect::Normalised(int axis) const
{
    Rect cb, vb;
    Bounds(cb, vb);
    const float contentSize = axis == 0 ? cb.width : cb.height;
    const float viewSize = axis == 0 ? vb.width : vb.height;
    const float contentMin = axis == 0 ? cb.x : cb.y;
    const float viewMin = axis == 0 ? vb.x : vb.y;
    const float hidden = contentSize - viewSize;
    // With nothing hidden the ratio has no meaning and could divide by zero, so the answer is just
    // one end or the other.
    if (hidden <= 0)
        return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalised(int axis, float v)
{
    Rect cb, vb;
    Bounds(cb, vb);
    const float contentSize = axis == 0 ? cb.width : cb.height;
    const float viewSize = axis == 0 ? vb.width : vb.height;
    const float contentMin = axis == 0 ? cb.x : cb.y;
    const float viewMin = axis == 0 ? vb.x : vb.y;
    const float hidden = contentSize - viewSize;
    // The inverse of Normalised: with 600 hidden, v = 0.25 puts the content's start 150 before the
    // view's. The value is not clamped, so one outside 0..1 moves past the edge.
    const float wantedMin = viewMin - v * hidden;
    Vector2 delta(0, 0);
    delta[axis] = wantedMin - contentMin;
    MoveContent(delta);
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalised(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalised(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalised(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalised(1, v); }
void ScrollRect::SetNormalizedPosition(Vector2 v)
{
    // Each axis is a move of its own, measured afresh, so changing both can invoke onValueChanged
    // twice.
    SetNormalised(0, v.x);
    SetNormalised(1, v.y);
}

// Returns the signed move that brings the content back, or 0 when it covers the view. Larger
// content starting 30 past the view's start gives -30.
float ScrollRect::Overshoot(int axis) const
{
    Rect cb, vb;
    Bounds(cb, vb);
    const float cMin = axis == 0 ? cb.x : cb.y, cMax = axis == 0 ? cb.xMax() : cb.yMax();
    const float vMin = axis == 0 ? vb.x : vb.y, vMax = axis == 0 ? vb.xMax() : vb.yMax();
    const float cSize = cMax - cMin, vSize = vMax - vMin;
    if (cSize <= vSize) {
        // Small content rests at the view's start edge (left, or top).
        return axis == 0 ? vMin - cMin : vMax - cMax;
    }
    // Content longer than the view can leave a gap at one end at most, so the order of these two
    // tests does not matter.
    if (cMin > vMin)
        return vMin - cMin;
    if (cMax < vMax)
        return vMax - cMax;
    return 0;
}

void ScrollRect::MoveContent(Vector2 viewDelta)
{
    RectTransform* c = content.get();
    RectTransform* view = View();
    if (!c || !view)
        return;
    // From the view's units to the units of the content's parent (the same in the usual setup).
    const Vector3 worldDelta = view->TransformDirection(Vector3(viewDelta, 0)) * view->lossyScale().x;
    Vector2 parentDelta(worldDelta);
    if (Transform* p = c->parent()) {
        const Vector3 s = p->lossyScale();
        // Dividing by the parent's scale turns 10 world units into 5 under a scale of 2. A zero
        // scale counts as 1 to avoid dividing by zero.
        parentDelta = Vector2(worldDelta.x / (s.x != 0 ? s.x : 1), worldDelta.y / (s.y != 0 ? s.y : 1));
    }
    // Listeners are told when the normalised position differs, not whenever the content moved, and
    // they run after the move, so they read the new position.
    const Vector2 before = normalizedPosition();
    c->SetAnchoredPosition(c->anchoredPosition() + parentDelta);
    const Vector2 after = normalizedPosition();
    if (!Mathf::Approximately(before.x, after.x) || !Mathf::Approximately(before.y, after.y))
        onValueChanged.Invoke(after);
}

// While this flag is set LateUpdate leaves the content alone, so the elastic return does not pull
// against the pointer.
void ScrollRect::OnBeginDrag(PointerEventData&) { m_dragging = true; }

void ScrollRect::OnDrag(PointerEventData& data)
{
    RectTransform* view = View();
    if (!view)
        return;
    // The drag distance is divided by the view's scale: 10 pixels at a scale of 2 move the content
    // 5 units.
    const float scale = view->lossyScale().x != 0 ? view->lossyScale().x : 1;
    Vector2 d = data.delta / scale;
    if (!horizontal)
        d.x = 0;
    if (!vertical)
        d.y = 0;
    MoveContent(d);
    // The overshoot is measured after the move above, so this second move takes back just the
    // excess. A locked axis is left alone.
    if (movementType == MovementType::Clamped)
        MoveContent({horizontal ? Overshoot(0) : 0, vertical ? Overshoot(1) : 0});
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::LateUpdate()
{
    if (m_dragging || movementType != MovementType::Elastic || !content)
        return;
    const Vector2 over(horizontal ? Overshoot(0) : 0, vertical ? Overshoot(1) : 0);
    if (over == Vector2(0, 0))
        return;
    // Close most of the gap each elasticity period; snap when it is under half a unit.
    const float k = elasticity > 0 ? Mathf::Clamp01(Time::unscaledDeltaTime() / elasticity) : 1;
    // An overshoot of 100 with an elasticity of 0.1 and a frame of 0.02 seconds gives k = 0.2: a
    // step of 20, then 16 of the remaining 80. The snap below ends this shrinking series. An
    // elasticity of zero or less closes the whole gap at once.
    Vector2 step = over * k;
    if (std::fabs(over.x - step.x) < 0.5f)
        step.x = over.x;
    if (std::fabs(over.y - step.y) < 0.5f)
        step.y = over.y;
    MoveContent(step);
}

void ScrollRect::RegisterType(TypeRegistry& registry)
{
    registry.Enum<MovementType>("Engine.UI.ScrollRect.MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                                      {"Elastic", MovementType::Elastic},
                                                                      {"Clamped", MovementType::Clamped}});
    // These are plain members without setters: writing one recomputes nothing, and the next drag,
    // query or LateUpdate reads the new value.
    registry.Class<ScrollRect, Behaviour>("Engine.UI.ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

} // namespace Engine

/*
 * Turns anchors, pivot, size difference and anchored position into rectangles, local positions and
 * screen corners. A setter stores the value, marks the element for the canvas layout if it
 * changed, and places it against its parent at once, so the local position does not wait for the
 * layout. Queries take one of two routes: an element placed by the open canvas pass answers from
 * the pass's stored results, and otherwise the answer is computed from the parents.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/CanvasPass.h"
#include "Engine/UI/ComponentCast.h"

#include <algorithm>
#include <vector>

namespace Engine {

RectTransform* RectTransform::Of(Transform* t) { return ComponentCast<RectTransform>(t); }

RectTransform* RectTransform::parentRect() const
{
    const GameObject* go = gameObject();
    const GameObject* parent = go ? go->parentObject() : nullptr;
    return parent ? Of(parent->transform()) : nullptr;
}

void RectTransform::MarkChanged()
{
    m_layoutDirty = true;
    // Dropping the stamp makes placedByOpenPass false, so queries compute from the new values
    // instead of returning the pass's old rectangle.
    m_passStamp = 0;
    // Changes made while the layout is being applied are its own results and are not reported as
    // new ones.
    if (!CanvasPass::applyingLayout())
        CanvasPass::NoteChange();
}

// Zero means "not placed" and is tested separately, so it cannot match an open stamp of zero.
bool RectTransform::placedByOpenPass() const { return m_passStamp != 0 && m_passStamp == CanvasPass::openStamp(); }

void RectTransform::SetAnchorMin(Vector2 v)
{
    if (v != m_anchorMin) {
        m_anchorMin = v;
        MarkChanged();
    }
    // Runs even for an unchanged value, since the parent's rectangle may have changed since the
    // last placement.
    ApplyToParent();
}
void RectTransform::SetAnchorMax(Vector2 v)
{
    if (v != m_anchorMax) {
        m_anchorMax = v;
        MarkChanged();
    }
    ApplyToParent();
}
void RectTransform::SetPivot(Vector2 v)
{
    if (v != m_pivot) {
        m_pivot = v;
        MarkChanged();
    }
    ApplyToParent();
}
void RectTransform::SetSizeDelta(Vector2 v)
{
    if (v != m_sizeDelta) {
        m_sizeDelta = v;
        MarkChanged();
    }
    ApplyToParent();
}
void RectTransform::SetAnchoredPosition(Vector2 v)
{
    if (v != m_anchoredPosition) {
        m_anchoredPosition = v;
        MarkChanged();
    }
    // ApplyToParent does nothing without a parent rectangle, so here the offset itself becomes the
    // local position; z is kept.
    if (parentRect())
        ApplyToParent();
    else
        m_localPosition = Vector3(v, m_localPosition.z);
}

Rect RectTransform::rect() const
{
    if (placedByOpenPass())
        return m_passRect;
    return RectWithin(parentRect());
}

// A parent 800 wide with anchors at 0.25 and 0.75 gives an anchored width of 400; a size delta of
// -20 makes it 380. With the pivot at 0.5 the rectangle then starts at x = -190.
Rect RectTransform::RectWithin(const RectTransform* p) const
{
    Vector2 size = m_sizeDelta;
    if (p) {
        const Rect pr = p->rect();
        size += (m_anchorMax - m_anchorMin) * Vector2(pr.width, pr.height);
    }
    return Rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int32_t axis, float size)
{
    if (axis < 0 || axis > 1)
        return;
    Vector2 anchored{0, 0};
    if (const RectTransform* p = parentRect()) {
        const Rect pr = p->rect();
        anchored = (m_anchorMax - m_anchorMin) * Vector2(pr.width, pr.height);
    }
    Vector2 delta = m_sizeDelta;
    // Solves RectWithin for the delta: a wanted width of 300 over an anchored width of 400 gives
    // -100. The other axis keeps its delta.
    delta[axis] = size - anchored[axis];
    SetSizeDelta(delta);
}

void RectTransform::ApplyToParent()
{
    const RectTransform* p = parentRect();
    if (!p)
        return;
    const Rect pr = p->rect();
    // The reference point lies between the anchors at the pivot's fraction. For a parent from -400
    // to 400, anchors 0.25 and 0.75 and pivot 0.5, it is -400 + 0.5 * 800 = 0.
    const Vector2 reference =
        Vector2(pr.x, pr.y) + (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot) * Vector2(pr.width, pr.height);
    const Vector2 at = reference + m_anchoredPosition;
    m_localPosition = Vector3(at, m_localPosition.z);
    // Kept so that a local position moved by other code can be told from the one set here.
    m_appliedLocal = at;
}

void RectTransform::RefreshChain()
{
    std::vector<RectTransform*> chain;
    for (Transform* t = this; t; t = t->parent())
        if (RectTransform* rt = Of(t))
            chain.push_back(rt);
    // Collected from this element upwards, so the reverse walk places the topmost one first. Plain
    // transforms in between are passed over.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->ApplyToParent();
}

Matrix4x4 RectTransform::uiLocalToWorld() const { return placedByOpenPass() ? m_passWorld : localToWorldMatrix(); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    // Although the query is const, the refresh rewrites the local positions of this element and
    // its RectTransform ancestors.
    if (!placedByOpenPass())
        const_cast<RectTransform*>(this)->RefreshChain();
    const Rect r = rect();
    const Matrix4x4 m = uiLocalToWorld();
    auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
    return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())};
}

// All four corners are compared because under rotation corner 0 need not be the lowest or
// leftmost. The result is then the box around the element, larger than the element itself.
Rect RectTransform::worldRect() const
{
    const auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    Vector3 local;
    if (placedByOpenPass()) {
        // Inverted on the first hit test and reused while the flag stays set, so repeated tests
        // cost one inversion.
        if (!m_passInverseReady) {
            m_passInverse = glm::inverse(m_passWorld);
            m_passInverseReady = true;
        }
        local = Vector3(m_passInverse * Vector4(screenPoint, 0, 1));
    } else {
        const_cast<RectTransform*>(this)->RefreshChain();
        local = InverseTransformPoint(Vector3(screenPoint, 0));
    }
    const Rect r = rect();
    // Inclusive on every edge so that touching rectangles both answer at a shared border.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::RegisterType(TypeRegistry& registry)
{
    // Registered with their setters, so values written through reflection also mark and place the
    // element.
    registry.Class<RectTransform, Transform>("Engine.UI.RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
}

} // namespace Engine

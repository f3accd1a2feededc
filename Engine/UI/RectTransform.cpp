#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
const RectTransform* ParentRect(const RectTransform& rt)
{
    return rt.parent() ? dynamic_cast<const RectTransform*>(rt.parent()) : nullptr;
}
} // namespace

void RectTransform::SetAnchorMin(Vector2 v)
{
    m_anchorMin = v;
    ApplyToParent();
}
void RectTransform::SetAnchorMax(Vector2 v)
{
    m_anchorMax = v;
    ApplyToParent();
}
void RectTransform::SetPivot(Vector2 v)
{
    m_pivot = v;
    ApplyToParent();
}
void RectTransform::SetSizeDelta(Vector2 v)
{
    m_sizeDelta = v;
    ApplyToParent();
}
void RectTransform::SetAnchoredPosition(Vector2 v)
{
    m_anchoredPosition = v;
    if (ParentRect(*this))
        ApplyToParent();
    else
        m_localPosition = Vector3(v, m_localPosition.z);
}

Rect RectTransform::rect() const
{
    Vector2 size = m_sizeDelta;
    if (const RectTransform* p = ParentRect(*this)) {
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
    if (const RectTransform* p = ParentRect(*this)) {
        const Rect pr = p->rect();
        anchored = (m_anchorMax - m_anchorMin) * Vector2(pr.width, pr.height);
    }
    Vector2 delta = m_sizeDelta;
    delta[axis] = size - anchored[axis];
    SetSizeDelta(delta);
}

void RectTransform::ApplyToParent()
{
    const RectTransform* p = ParentRect(*this);
    if (!p)
        return;
    const Rect pr = p->rect();
    const Vector2 reference =
        Vector2(pr.x, pr.y) + (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot) * Vector2(pr.width, pr.height);
    const Vector2 at = reference + m_anchoredPosition;
    m_localPosition = Vector3(at, m_localPosition.z);
}

void RectTransform::RefreshChain()
{
    std::vector<RectTransform*> chain;
    for (Transform* t = this; t; t = t->parent())
        if (auto* rt = dynamic_cast<RectTransform*>(t))
            chain.push_back(rt);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->ApplyToParent();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const_cast<RectTransform*>(this)->RefreshChain();
    const Rect r = rect();
    const Matrix4x4 m = localToWorldMatrix();
    auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
    return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())};
}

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
    const_cast<RectTransform*>(this)->RefreshChain();
    const Vector3 local = InverseTransformPoint(Vector3(screenPoint, 0));
    const Rect r = rect();
    // Inclusive on every edge so that touching rectangles both answer at a shared border.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::RegisterType(TypeRegistry& registry)
{
    registry.Class<RectTransform, Transform>("Engine.UI.RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
}

} // namespace Engine

#pragma once
// The placement of a UI element inside its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (fraction of its own), a size difference to the anchored area and the
// pivot's offset from the anchors. Positions are derived from these, so on a RectTransform the
// anchored values are the ones to set; the local position follows them.
//
// A change marks the element for the canvas layout, which places only marked parts of the tree
// (see CanvasPass); while a pass is open, rectangles and world matrices come from it.

#include "Engine/Core/Transform.h"

#include <array>
#include <cstdint>

namespace Engine {

class CanvasPass;
class TypeRegistry;

class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v);
    /// Fraction of the own rectangle that stays put when the size changes.
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 v);
    /// Size minus the size of the anchored area (the size itself when both anchors meet).
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v);
    /// Offset of the pivot from the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 v);

    /// The rectangle in local units, relative to the pivot.
    Rect rect() const;
    /// Sets the size along one axis (0 horizontal, 1 vertical) whatever the anchors.
    void SetSizeWithCurrentAnchors(int32_t axis, float size);

    /// Corners in world (screen pixel) space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The on-screen rectangle spanned by the world corners.
    Rect worldRect() const;
    /// True when the screen point lies inside the rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// localToWorldMatrix, taken from the open canvas pass when it has placed this element.
    Matrix4x4 uiLocalToWorld() const;

    /// Recomputes the local position of every RectTransform from the top of the chain down to
    /// this one, so parents that changed size since are taken into account.
    void RefreshChain();
    /// Recomputes the local position from the parent rectangle (one level).
    void ApplyToParent();

    /// The parent's transform when it is a RectTransform.
    RectTransform* parentRect() const;
    /// `t` as a RectTransform, or none (cheaper than dynamic_cast on the per-frame paths).
    static RectTransform* Of(Transform* t);

    static void RegisterType(TypeRegistry& registry);

private:
    friend class CanvasPass;

    /// Marks this element's subtree for the next layout and tells the UI something changed.
    void MarkChanged();
    /// True while the open pass has placed this element.
    bool placedByOpenPass() const;
    /// rect() with `parent` as the parent's RectTransform (none at the top).
    Rect RectWithin(const RectTransform* parent) const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100, 100};
    Vector2 m_anchoredPosition{0, 0};

    // Layout bookkeeping: what the last layout saw, so changes the core makes without telling
    // the UI (a new parent, another sibling place, activation, a moved local position) are
    // found by comparison.
    bool m_layoutDirty = true;
    const RectTransform* m_seenParent = nullptr;
    int32_t m_seenIndex = -1;
    int32_t m_seenChildren = -1;
    bool m_seenActive = false;
    Vector2 m_appliedLocal{0, 0};

    // Filled by the open canvas pass.
    uint64_t m_passStamp = 0;
    Rect m_passRect{};
    Matrix4x4 m_passWorld{1};
    mutable Matrix4x4 m_passInverse{1};
    mutable bool m_passInverseReady = false;
};

} // namespace Engine

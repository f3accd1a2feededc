/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and handle
 * rectangles. Set is the path for every change of value, whether from code, a new range or the
 * pointer: it clamps, stores, updates the visuals and then notifies. Pointer input is turned into
 * a fraction of the track and enters through SetNormalizedValue. Direction matters only when going
 * between that fraction and the screen, so the stored value does not depend on it.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <cmath>

namespace Engine {

// Rounding comes after clamping. In a range of 0 to 10, 12.4 becomes 10 and, with whole numbers,
// 3.6 becomes 4; halves round away from zero.
float Slider::ClampValue(float v) const
{
    v = Mathf::Clamp(v, m_minValue, m_maxValue);
    if (m_wholeNumbers)
        v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify)
{
    const float clamped = ClampValue(v);
    // Compared before m_value is overwritten, and against the clamped value, so pushing a slider
    // further past its end reports nothing.
    const bool changed = !Mathf::Approximately(clamped, m_value);
    m_value = clamped;
    // Runs even when the value is unchanged, because the range may have moved: 5 in 0..10 sits at
    // 0.5, but at 0.25 once the maximum is 20. It also comes before the event, so listeners find
    // the visuals up to date.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(m_value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// Setting the current value again applies the new limit to it. Raising the minimum to 3 with a
// value of 1 moves the value to 3 and notifies.
void Slider::SetMinValue(float v)
{
    m_minValue = v;
    Set(m_value, true);
}
void Slider::SetMaxValue(float v)
{
    m_maxValue = v;
    Set(m_value, true);
}
void Slider::SetWholeNumbers(bool v)
{
    m_wholeNumbers = v;
    Set(m_value, true);
}

float Slider::normalizedValue() const
{
    // An empty range would divide by zero, so it counts as the start of the slider.
    if (Mathf::Approximately(m_minValue, m_maxValue))
        return 0;
    return Mathf::Clamp01((m_value - m_minValue) / (m_maxValue - m_minValue));
}

// In a range of 10 to 20, 0.25 gives 12.5, which whole numbers then round to 13.
void Slider::SetNormalizedValue(float v) { SetValue(m_minValue + (m_maxValue - m_minValue) * Mathf::Clamp01(v)); }

void Slider::SetDirection(Direction d)
{
    m_direction = d;
    UpdateVisuals();
}
void Slider::SetFillRect(Ref<RectTransform> r)
{
    m_fillRect = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(Ref<RectTransform> r)
{
    m_handleRect = r;
    UpdateVisuals();
}

// Places both rectangles by anchors, as fractions of their parents, so they follow a resize
// without another call. Across the slider they span the full 0..1. At n = 0.3 the fill covers
// 0..0.3 and the handle sits at 0.3; reversed, the fill covers 0.7..1 and the handle sits at 0.7.
void Slider::UpdateVisuals()
{
    const float n = normalizedValue();
    const bool vertical = m_direction == Direction::BottomToTop || m_direction == Direction::TopToBottom;
    const bool reversed = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = m_fillRect.get()) {
        Vector2 lo(0, 0), hi(1, 1);
        if (reversed)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = m_handleRect.get()) {
        Vector2 lo(0, 0), hi(1, 1);
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::SetFromPointer(Vector2 screen)
{
    // The track is the fill's parent (the handle's, else the slider's own rectangle).
    RectTransform* track = nullptr;
    // A parent that is not a RectTransform leaves the track null, so the next candidate is tried.
    if (m_fillRect && m_fillRect->parent())
        track = dynamic_cast<RectTransform*>(m_fillRect->parent());
    if (!track && m_handleRect && m_handleRect->parent())
        track = dynamic_cast<RectTransform*>(m_handleRect->parent());
    if (!track)
        track = dynamic_cast<RectTransform*>(transform());
    if (!track)
        return;
    // Done before the two reads below, since both the local point and the rectangle depend on the
    // track's chain of parents.
    track->RefreshChain();
    const Vector3 local = track->InverseTransformPoint(Vector3(screen, 0));
    const Rect r = track->rect();
    const bool vertical = m_direction == Direction::BottomToTop || m_direction == Direction::TopToBottom;
    const bool reversed = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    const float extent = vertical ? r.height : r.width;
    if (extent <= 0)
        return;
    // Subtracting the rectangle's edge makes the result independent of the pivot. With r.x = -50,
    // a width of 100 and local.x = -20, n is 0.3, or 0.7 when reversed.
    float n = vertical ? (local.y - r.y) / extent : (local.x - r.x) / extent;
    n = Mathf::Clamp01(n);
    SetNormalizedValue(reversed ? 1 - n : n);
}

// The base class records the press for any button, but only button 0 moves the value. The value
// jumps to the pointer at once, without waiting for a drag.
void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (IsInteractable() && data.button == 0)
        SetFromPointer(data.position);
}

// Nothing to prepare: the press has already set the value, and each OnDrag works from the absolute
// pointer position.
void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& data)
{
    if (IsInteractable() && data.button == 0)
        SetFromPointer(data.position);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings the stored value and the visuals in line with the range without reporting it as a
    // change.
    Set(m_value, false);
}

void Slider::RegisterType(TypeRegistry& registry)
{
    registry.Enum<Direction>("Engine.UI.Slider.Direction", {{"LeftToRight", Direction::LeftToRight},
                                                            {"RightToLeft", Direction::RightToLeft},
                                                            {"BottomToTop", Direction::BottomToTop},
                                                            {"TopToBottom", Direction::TopToBottom}});
    // The range and rounding are listed before the value. Written in that order, a value of 5
    // meets its own maximum rather than the default of 1. The value field uses the silent setter,
    // while the SetValue method notifies.
    registry.Class<Slider, Selectable>("Engine.UI.Slider")
        .Field("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Field("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Field("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Field("direction", &Slider::direction, &Slider::SetDirection)
        .Field("fillRect", &Slider::fillRect, &Slider::SetFillRect)
        .Field("handleRect", &Slider::handleRect, &Slider::SetHandleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

} // namespace Engine

#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider; the fill rectangle grows to the value and the handle sits at it. `onValueChanged`
// reports each change of value (not a set to the same value).

#include "Engine/UI/Selectable.h"
#include "Engine/UI/ValueEvent.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    ValueEvent<float> onValueChanged;

    float minValue() const { return m_minValue; }
    void SetMinValue(float v);
    float maxValue() const { return m_maxValue; }
    void SetMaxValue(float v);
    /// Rounds the value to whole numbers.
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool v);
    float value() const { return m_value; }
    /// Clamps (and rounds), places fill and handle, and reports a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);
    Ref<RectTransform> fillRect() const { return m_fillRect; }
    void SetFillRect(Ref<RectTransform> r);
    Ref<RectTransform> handleRect() const { return m_handleRect; }
    void SetHandleRect(Ref<RectTransform> r);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;

    static void RegisterType(TypeRegistry& registry);

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);

    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
};

} // namespace Engine

#pragma once
// Sets the scale of the canvas on its object: a constant factor, or the factor that maps the
// reference resolution onto the screen, matched on width (0), height (1) or in between
// (logarithmic blend, so a screen twice as wide and half as tall keeps the scale at 0.5).

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace Engine {

class TypeRegistry;

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return m_uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_uiScaleMode = mode; }
    /// For ConstantPixelSize.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float f) { m_scaleFactor = f > 0 ? f : m_scaleFactor; }
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 r) { m_referenceResolution = r; }
    ScreenMatchMode screenMatchMode() const { return m_screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; }
    /// 0 matches the width, 1 the height (clamped to 0..1).
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float m) { m_match = Mathf::Clamp01(m); }

    /// The factor for a screen of this size.
    float ScaleFor(Vector2 screen) const;

    static void RegisterType(TypeRegistry& registry);

private:
    ScaleMode m_uiScaleMode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1;
    Vector2 m_referenceResolution{800, 600};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0;
};

} // namespace Engine

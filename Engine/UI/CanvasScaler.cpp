/*
 * Works out how many screen pixels one canvas unit covers, either as a fixed factor or from the
 * ratio of the screen to the reference resolution.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 screen) const
{
    // Both constant modes return the same stored factor; physical size gets no treatment of its
    // own.
    if (m_uiScaleMode != ScaleMode::ScaleWithScreenSize)
        return m_scaleFactor;
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    const float sx = screen.x / m_referenceResolution.x;
    const float sy = screen.y / m_referenceResolution.y;
    // For a reference of 800 by 600 and a screen of 1600 by 600, sx is 2 and sy is 1. Expand gives
    // 1, so the whole reference area fits; Shrink gives 2, so the canvas never exceeds it.
    switch (m_screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
        return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // With the same ratios and a match of 0.5 the blended logarithm is 0.5, a scale of about 1.41.
    const float blended = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * m_match;
    return std::pow(2.0f, blended);
}

void CanvasScaler::RegisterType(TypeRegistry& registry)
{
    registry.Enum<ScaleMode>("Engine.UI.CanvasScaler.ScaleMode",
                             {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                              {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
                              {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}});
    registry.Enum<ScreenMatchMode>("Engine.UI.CanvasScaler.ScreenMatchMode",
                                   {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                    {"Expand", ScreenMatchMode::Expand},
                                    {"Shrink", ScreenMatchMode::Shrink}});
    registry.Class<CanvasScaler, Behaviour>("Engine.UI.CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
}

} // namespace Engine

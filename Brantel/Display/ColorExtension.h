#pragma once
// RGB to hue, chroma and value, and to HSV.

#include "Brantel/Display/ColorHSV.h"
#include "Engine/Core/Math.h"

namespace Brantel::Display {

class ColorExtension {
public:
    /// Guards the divisions of the conversion against zero chroma or value.
    static constexpr float EPSILON = 1e-10f;

    /// (hue, chroma, value) of the colour's r, g, b.
    static Engine::Vector3 RGBtoHCV(Engine::Color color);
    static ColorHSV ToHSV(Engine::Color color);
};

} // namespace Brantel::Display

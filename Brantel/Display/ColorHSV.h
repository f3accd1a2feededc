#pragma once
// A colour as hue, saturation, value and alpha (each 0..1), converted to and from RGB by the
// hue-chroma-value formulation.

#include "Engine/Core/Color32.h"
#include "Engine/Core/Math.h"

#include <string>

namespace Brantel::Display {

struct ColorHSV {
    float h = 0, s = 0, v = 0, a = 1;

    constexpr ColorHSV() = default;
    constexpr ColorHSV(float hue, float saturation, float value, float alpha)
        : h(hue), s(saturation), v(value), a(alpha)
    {}
    /// Implicit, as colours and HSV colours are used interchangeably.
    ColorHSV(Engine::Color color); // NOLINT(google-explicit-constructor)
    ColorHSV(Engine::Color32 color); // NOLINT(google-explicit-constructor)

    Engine::Color ToRGB() const;
    operator Engine::Color() const { return ToRGB(); } // NOLINT(google-explicit-constructor)
    operator Engine::Color32() const { return Engine::Color32(ToRGB()); } // NOLINT(google-explicit-constructor)

    /// The fully saturated, full-value colour of hue `h` (0..1) as (r, g, b).
    static Engine::Vector3 HUEtoRGB(float h);

    /// "HSVA: (h, s, v, a)" with three decimals each.
    std::string ToString() const;

    /// Same alpha, and: both black (v 0), or both grey (s 0) of the same value, or h, s and v equal.
    friend bool operator==(const ColorHSV& x, const ColorHSV& y);
    friend bool operator!=(const ColorHSV& x, const ColorHSV& y) { return !(x == y); }
};

} // namespace Brantel::Display

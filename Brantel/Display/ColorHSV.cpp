/*
 * Converts both ways between RGB and HSV: construction goes through ColorExtension, and ToRGB
 * scales the pure hue colour by saturation and value.
 */
#include "Brantel/Display/ColorHSV.h"

#include "Brantel/Display/ColorExtension.h"

#include <fmt/format.h>

namespace Brantel::Display {

ColorHSV::ColorHSV(Engine::Color color) : ColorHSV(ColorExtension::ToHSV(color)) {}

ColorHSV::ColorHSV(Engine::Color32 color) : ColorHSV(color.ToColor()) {}

Engine::Vector3 ColorHSV::HUEtoRGB(float hue)
{
    using Engine::Mathf::Clamp01;
    return {Clamp01(std::fabs(6 * hue - 3) - 1), Clamp01(2 - std::fabs(6 * hue - 2)),
            Clamp01(2 - std::fabs(6 * hue - 4))};
}

Engine::Color ColorHSV::ToRGB() const
{
    // Saturation pulls the pure hue towards white before value darkens it: h 0, s 0.5, v 0.8 goes
    // from (1, 0, 0) to (1, 0.5, 0.5) to (0.8, 0.4, 0.4).
    const Engine::Vector3 rgb = ((HUEtoRGB(h) - 1.0f) * s + 1.0f) * v;
    return {rgb.x, rgb.y, rgb.z, a};
}

std::string ColorHSV::ToString() const { return fmt::format("HSVA: ({:.3f}, {:.3f}, {:.3f}, {:.3f})", h, s, v, a); }

bool operator==(const ColorHSV& x, const ColorHSV& y)
{
    // Exact comparisons by design: these are identities of stored values, not closeness.
    if (x.a != y.a) // NOLINT(clang-diagnostic-float-equal)
        return false;
    if (x.v == 0 && y.v == 0)
        return true;
    // ToRGB multiplies the hue term by s, so at s 0 differing hues give the same colour.
    if (x.s == 0 && y.s == 0)
        return x.v == y.v;
    return x.h == y.h && x.s == y.s && x.v == y.v;
}

} // namespace Brantel::Display

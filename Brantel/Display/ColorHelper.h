#pragma once
// Hex colour strings and interpolation through hue.

#include "Brantel/Display/ColorHSV.h"
#include "Engine/Core/Color32.h"
#include "Engine/Core/Math.h"

#include <optional>
#include <string>

namespace Brantel::Display {

class ColorHelper {
public:
    /// "RRGGBB" or "RRGGBBAA", optionally after one leading character such as "#". Empty or
    /// none: opaque black; unreadable: logged, transparent black.
    static Engine::Color ParseColorString(const std::optional<std::string>& colorString);
    /// "#RRGGBB" or "#RRGGBBAA", upper-case.
    static std::string HexString(Engine::Color32 color, bool includeAlpha);
    /// From a to b by t, the hue taking the shorter way round.
    static Engine::Color LerpHSV(ColorHSV a, ColorHSV b, float t);
};

} // namespace Brantel::Display
